// From a click on a position tile to the card reading window painted with its
// picture and texts: the main window with a laid-out Celtic Cross, each tile
// clicked in turn, several rounds. The time runs from the mouse press to the
// return of the event loop pass that painted both the picture box and the
// interpretation box, after the card's own picture (when one is being read in
// the background) came in. Run in the data folder, on a display.
//
//   bench_click ROUNDS [--photos]
// --photos: a deck of 4000 x 6000 JPEG photos, one file linked as Card1.jpg ..
// Card78.jpg, made in a temporary folder first.
//
// Prints "median_ms first_ms worst_ms clicks again_ms first_opens_ms": the
// median and worst of every click but the first (which makes the window),
// that first click, the number of clicks, the median of the clicks on a card
// opened before, and the median of the first opening of each card.
#include "app/form5.h"
#include "app/form99.h"
#include "app/program.h"
#include "app/tile.h"
#include "platform/clockrandom.h"
#include "platform/modplug.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The card reading window's boxes, found by name.
QLabel *cardBox(const QWidget *cardWindow, const char *name) {
    return cardWindow->findChild<QLabel *>(name);
}
PictureBox *cardPicture(const QWidget *cardWindow) {
    return cardWindow->findChild<PictureBox *>("Picture5");
}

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

// One 4000 x 6000 photo-like JPEG (smooth shading with fine grain, about what
// a camera gives) under every card's name.
bool makePhotoDeck(const QString &folder) {
    QImage photo(4000, 6000, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 28);
            line[x] = qRgb((x / 16 + noise) & 0xFF, (y / 24 + noise) & 0xFF, ((x + y) / 40) & 0xFF);
        }
    }
    const QString file = QDir(folder).filePath("photo.jpg");
    if (!photo.save(file, "JPEG", 90))
        return false;
    for (int card = 1; card <= 78; ++card)
        if (!QFile::link(file, QDir(folder).filePath(QStringLiteral("Card%1.jpg").arg(card))))
            return false;
    return true;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 4;
    const bool photos = argc > 2 && QString(argv[2]) == "--photos";
    SilentModPlug plugin;
    FixedClockRandom random(30000.0f);
    messagebox::Boxes boxes;
    ProgramCursor cursor;
    Program program(plugin, random, cursor, {}, boxes);
    QTemporaryDir deck;
    if (photos) {
        if (!deck.isValid() || !makePhotoDeck(deck.path())) {
            std::fprintf(stderr, "bench_click: cannot make the photo deck\n");
            return 1;
        }
        program.cardPictures().useDeck(deck.path());
    }
    // A paint of the picture counts once the card's own picture is in.
    CardPictures &pictures = program.cardPictures();
    Form99 *main = program.showMainWindow();
    QTest::qWait(500);
    main->Command19_Click();
    QTest::qWait(200);

    PaintWatch watch;
    app.installEventFilter(&watch);
    QObject::connect(&pictures, &CardPictures::pictureRead,
                     [&watch] { watch.pictureSeen = false; });
    std::vector<double> ms, again, firstOpens;
    QSet<int> opened;
    double first = -1;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 1; n <= 13; ++n) {
            Tile *tile = main->tile(n);
            if (!tile->isVisible())
                continue;
            watch.pictureSeen = watch.textSeen = false;
            Form5 *before = main->form5();
            if (before) {
                watch.picture = cardPicture(before);
                watch.text = cardBox(before, "Text5");
            }
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(tile, Qt::LeftButton);
            if (main->form5() != before) {
                watch.picture = cardPicture(main->form5());
                watch.text = cardBox(main->form5(), "Text5");
            }
            while (!(watch.pictureSeen && watch.textSeen && !pictures.reading()) &&
                   t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double took = t.nsecsElapsed() / 1e6;
            if (first < 0)
                first = took;
            else
                ms.push_back(took);
            const int card = program.session().state().CurrentCard;
            (opened.contains(card) ? again : firstOpens).push_back(took);
            opened.insert(card);
            QTest::qWait(30);
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.2f %.2f %.2f %zu %.2f %.2f\n", ms[ms.size() / 2], first, ms.back(),
                ms.size() + 1, median(again), median(firstOpens));
    program.ExitProgram();
    return 0;
}
