#pragma once
// A whole program for window tests: a music plug-in that plays nothing, a
// generator that replays a scripted deal, a printer that records and the
// messages it would have shown in boxes.
#include "app/form99.h"
#include "app/program.h"
#include "readingfixture.h"
#include "recordedmessages.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

#include <functional>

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
    // Watches every window the program has open under the names it knows.
    void watch(const Program &program) {
        for (const QString &name : program.exitOrder())
            if (QWidget *w = program.window(name))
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
