// How long a full Zodiac reading (13 positions, five pages) takes to lay out and
// hand to Qt's printing path. The menu command runs the whole job on the GUI
// thread, so this is the pause the user sees. Written to a PDF file, which is
// what Qt hands to CUPS for a real printer.
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "print/printjob.h"
#include "reading/readingsession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    FixedClockRandom rng(30000.0f);
    reading::ReadingSession session(rng);
    session.chooseSpread(6);
    session.deal();

    std::vector<double> ms;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer t;
        t.start();
        QtLinePrinter printer(dir.filePath(QString("zodiac%1.pdf").arg(run)));
        print::PSetup(session, printer);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Zodiac reading to PDF: median %.1f ms, best %.1f ms, worst %.1f ms (20 runs)\n",
                ms[ms.size() / 2], ms.front(), ms.back());
    return 0;
}
