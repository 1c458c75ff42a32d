#pragma once
// The arrow of the program's own windows. Every top-level window, also those
// opened later (menus, message boxes), shows the cursor put in force here in
// place of the arrow; a window or control with a cursor of its own (a text box's
// I-beam) keeps it. An animated cursor steps on a timer, each step for its own
// time. Each window shows the stored size nearest 32 px times its device pixel
// ratio, and takes another when it moves to a screen of another scale. GUI
// thread only; the program makes one and shares ownership of the cursor data
// with whoever loaded it.
#include "platform/cursorfile.h"

#include <QCursor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

class QWidget;

class ProgramCursor : public QObject {
    Q_OBJECT
  public:
    // Needs the application object; put one in force at a time.
    explicit ProgramCursor(QObject *parent = nullptr);
    // Gives the windows their platform arrow back (not while the program ends).
    ~ProgramCursor() override;

    // Puts the cursor in force from its first step on. Null changes nothing.
    void replaceArrow(std::shared_ptr<const CursorFile> cursor);

    std::shared_ptr<const CursorFile> cursor() const { return m_cursor; }
    int step() const { return m_step; }
    // The cursor shown now on the window's screen: Qt::ArrowCursor until one is
    // put in force.
    QCursor current(const QWidget *window);
    bool isAnimating() const { return m_timer.isActive(); }
    // Milliseconds until the next step.
    int stepInterval() const { return m_timer.interval(); }

    // Shows the next step; this is what the timer runs when a step's time is up.
    void advance();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Shows the step on the windows on the screen: a step lasts a tenth of a
    // second or so, and a hidden window takes the step in force when shown.
    void showStep(int step);
    // Whether the window has no cursor of its own: none set, or a frame of
    // the cursor given as frames, at any size.
    static bool showsProgramCursor(const QWidget *window, const QHash<int, QList<QCursor>> &frames);
    // The frames for a window whose cursor is `pixels` wide, made on first use.
    const QList<QCursor> &framesAt(int pixels);

    std::shared_ptr<const CursorFile> m_cursor;
    QHash<int, QList<QCursor>> m_frames; // by the width asked for
    int m_step = 0;
    QTimer m_timer;
};
