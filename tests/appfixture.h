#pragma once
// A whole program for window tests: a music plug-in that plays nothing, a
// generator that replays a scripted deal and a printer that records.
#include "app/form99.h"
#include "app/program.h"
#include "readingfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QtTest>

struct TestProgram {
    FakeModPlug plugin;
    ScriptedRandom random{plainDealScript()};
    RecordingPrinter printer;
    Program program{plugin, random,
                    [this] { return std::make_unique<ForwardingPrinter>(printer); }};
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
