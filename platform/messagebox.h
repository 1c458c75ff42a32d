#pragma once
// The program's messages. Windows and loaders hand each one to the sink they
// were given: in the program a sink that shows message boxes; a test or a tool
// gives one of its own that records or prints them instead of blocking on a
// modal box.
#include <QString>

class QWidget;

namespace messagebox {
enum class Icon { Information, Warning, Critical };

struct Message {
    QString title;
    QString text;
    Icon icon;
    bool modal = true; // false: the box leaves its window usable
};

class Sink {
  public:
    virtual ~Sink() = default;
    // parent: the window the message belongs to, or nullptr.
    virtual void show(QWidget *parent, const Message &message) = 0;
};

// Message boxes (GUI thread only): a modal one returns when it is answered; a
// non-modal one returns at once and deletes itself when closed.
class Boxes final : public Sink {
  public:
    void show(QWidget *parent, const Message &message) override;
};
} // namespace messagebox
