// From a click on a position tile to the card reading window painted with its
// picture and texts: the main window with a laid-out Celtic Cross, each tile
// clicked in turn, several rounds. The time runs from the mouse press to the
// return of the event loop pass that painted both the picture box and the
// interpretation box. Run in the data folder, on a display.
//
// Prints "median_ms first_ms worst_ms clicks".
#include "app/form5.h"
#include "app/form99.h"
#include "app/program.h"
#include "app/tile.h"
#include "platform/clockrandom.h"
#include "platform/modplug.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class PaintWatch : public QObject {
  public:
    QObject *picture = nullptr;
    QObject *text = nullptr;
    bool pictureSeen = false;
    bool textSeen = false;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint) {
            if (o == picture)
                pictureSeen = true;
            if (o == text)
                textSeen = true;
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 4;
    SilentModPlug plugin;
    FixedClockRandom random(30000.0f);
    Program program(plugin, random, {});
    Form99 *main = program.showMainWindow();
    QTest::qWait(500);
    main->Command19_Click();
    QTest::qWait(200);

    PaintWatch watch;
    app.installEventFilter(&watch);
    std::vector<double> ms;
    double first = -1;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 1; n <= 13; ++n) {
            Tile *tile = main->tiles[n];
            if (!tile->isVisible())
                continue;
            watch.pictureSeen = watch.textSeen = false;
            Form5 *before = main->form5();
            if (before) {
                watch.picture = before->Picture5;
                watch.text = before->Text5;
            }
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(tile, Qt::LeftButton);
            if (main->form5() != before) {
                watch.picture = main->form5()->Picture5;
                watch.text = main->form5()->Text5;
            }
            while (!(watch.pictureSeen && watch.textSeen) && t.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double took = t.nsecsElapsed() / 1e6;
            if (first < 0)
                first = took;
            else
                ms.push_back(took);
            QTest::qWait(30);
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.2f %.2f %.2f %zu\n", ms[ms.size() / 2], first, ms.back(), ms.size() + 1);
    program.ExitProgram();
    return 0;
}
