#pragma once
// A whole program for window tests: a music plug-in that plays nothing, a
// generator that replays a scripted deal and a printer that records.
#include "app/program.h"
#include "readingfixture.h"

#include <QCoreApplication>

struct TestProgram {
    FakeModPlug plugin;
    ScriptedRandom random{plainDealScript()};
    RecordingPrinter printer;
    Program program{plugin, random, [this] { return std::make_unique<ForwardingPrinter>(printer); }};
};

// Runs the deletions that closed windows have asked for.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
