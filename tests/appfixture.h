#pragma once
// A whole program for window tests: a music plug-in that plays nothing, a
// generator that replays a scripted deal and a printer that records.
#include "app/form99.h"
#include "app/program.h"
#include "readingfixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

struct TestProgram {
    TestProgram() : TestProgram(nullptr) {}
    // printers: what the program prints on; by default every job goes to `printer`.
    explicit TestProgram(PrinterFactory printers)
        : program(
              plugin, random,
              printers ? std::move(printers) : [this]() -> std::unique_ptr<LinePrinter> {
                  return std::make_unique<ForwardingPrinter>(printer);
              }) {}
    FakeModPlug plugin;
    ScriptedRandom random{plainDealScript()};
    RecordingPrinter printer;
    Program program;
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
