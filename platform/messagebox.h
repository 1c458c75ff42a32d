#pragma once
// All message boxes of the program go through here, so tests can capture them
// instead of blocking on a modal dialog.
#include <QString>
#include <functional>

class QWidget;

namespace messagebox {
enum class Icon { Information, Warning, Critical };

struct Message {
    QString title;
    QString text;
    Icon icon;
    bool modal = true;
};

// Shows a modal box (GUI thread only).
void show(QWidget *parent, const QString &title, const QString &text, Icon icon);

// Shows a box that leaves its window usable and deletes itself when closed
// (GUI thread only).
void showNonModal(QWidget *parent, const QString &title, const QString &text, Icon icon);

// While a capture is installed no box is shown; the message is handed to it.
void setCapture(std::function<void(const Message &)> capture);
} // namespace messagebox
