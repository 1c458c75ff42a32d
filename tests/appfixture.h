#pragma once
// A whole program for window tests: a music plug-in that plays nothing, a
// generator that replays a scripted deal, a printer that records and the
// messages it would have shown in boxes.
#include "app/form5.h"
#include "app/form99.h"
#include "app/program.h"
#include "app/tile.h"
#include "readingfixture.h"
#include "recordedmessages.h"

#include "platform/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <functional>

// The card reading window's boxes, as a screen reader finds them: by name.
inline QLabel *cardBox(const QWidget *cardWindow, const char *name) {
    return cardWindow->findChild<QLabel *>(name);
}
inline PictureBox *cardPicture(const QWidget *cardWindow) {
    return cardWindow->findChild<PictureBox *>("Picture5");
}

struct TestProgram {
    TestProgram() : TestProgram(nullptr) {}
    // printers: what the program prints on; by default every job goes to `printer`.
    explicit TestProgram(PrinterFactory printers)
        : program(
              plugin, random, cursor,
              printers ? std::move(printers) : [this]() -> std::unique_ptr<LinePrinter> {
                  return std::make_unique<ForwardingPrinter>(printer);
              },
              messages) {}
    FakeModPlug plugin;
    ScriptedRandom random{plainDealScript()};
    RecordingPrinter printer;
    RecordedMessages messages;
    ProgramCursor cursor; // the arrow the program's cursor themes put in force
    Program program;
};

// Calls back with a window's object name as each window it watches gets its
// close event, in the order they come.
class CloseWatch : public QObject {
  public:
    explicit CloseWatch(std::function<void(const QString &)> closing)
        : m_closing(std::move(closing)) {}
    // Watches every window the program has open that the exit sequence closes.
    void watch(const Program &program) {
        for (const content::WindowId id : content::kExitOrder)
            if (QWidget *w = program.window(id))
                w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close)
            m_closing(watched->objectName());
        return false;
    }

  private:
    std::function<void(const QString &)> m_closing;
};

// Runs a menu entry of the main window as a click on it does.
inline void triggerAction(Form99 *window, const char *name) {
    QAction *a = window->action(name);
    QVERIFY2(a, name);
    a->trigger();
}

// Runs the deletions that closed windows have asked for.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Deletes every top-level window still there, also those no program owns.
inline void closeAll() {
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    flushDeletes();
}
