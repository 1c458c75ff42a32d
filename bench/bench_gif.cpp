// How long the program's GIF loader takes for a whole file (cut, decode every
// frame, one element per frame) beside QMovie decoding all frames of the same
// file into pixmaps. Medians of several runs; run in the data folder.
//
//   bench_gif FILE...     prints "FILE ours_ms qmovie_ms frames" per file
#include "media/imagearray.h"
#include "media/modanigif.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMovie>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A message is the loader's verdict on the file: printed, never a box.
struct PrintedMessages final : messagebox::Sink {
    void show(QWidget *, const messagebox::Message &m) override {
        std::fprintf(stderr, "bench_gif: %s\n", qPrintable(m.text));
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double loadOurs(const QString &file, int &frames) {
    QWidget container;
    container.resize(200, 200);
    container.show();
    ImageArray array(&container, 120, 120, 2565, 1980);
    PrintedMessages messages;
    QElapsedTimer t;
    t.start();
    modAniGif::LoadGifFrames(file, array, messages);
    const double ms = t.nsecsElapsed() / 1e6;
    frames = array.count();
    return ms;
}

double loadQMovie(const QString &file, int &frames) {
    QElapsedTimer t;
    t.start();
    QMovie movie(file);
    frames = 0;
    for (bool more = movie.jumpToFrame(0); more; more = movie.jumpToNextFrame()) {
        const QPixmap pixmap = movie.currentPixmap();
        if (pixmap.isNull())
            break;
        ++frames;
        if (frames >= movie.frameCount() && movie.frameCount() > 0)
            break;
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QString file = argv[i];
        std::vector<double> ours, floor;
        int ourFrames = 0, movieFrames = 0;
        for (int run = 0; run < 7; ++run) {
            ours.push_back(loadOurs(file, ourFrames));
            floor.push_back(loadQMovie(file, movieFrames));
        }
        std::printf("%s %.1f %.1f %d %d\n", qPrintable(file), median(ours), median(floor),
                    ourFrames, movieFrames);
    }
    return 0;
}
