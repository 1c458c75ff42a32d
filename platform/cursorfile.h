#pragma once
// Reader for Windows cursor files: .cur/.ico (one image with a hot spot) and .ani
// (RIFF "ACON": frames shown in a sequence of steps, each for its own time).
// Pure functions on a byte span; they never read outside it and never throw.
// Pixels are image pixels; step times are jiffies (1/60 s). Any thread, but
// decoding uses Qt's image plugins, so a QCoreApplication must exist.
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

// One stored size of a cursor frame.
struct CursorImage {
    QImage image;
    QPoint hotSpot; // inside the image
};

struct CursorFrame {
    // The stored image nearest the standard 32 px, as the system shows it at 100 %.
    QImage image;
    QPoint hotSpot; // inside the image
    // The stored images nearest 32, 48 and 64 px (for screens at 100, 150 and
    // 200 %), each once, smallest first; the one above among them.
    QList<CursorImage> sizes;

    // The image of `sizes` whose width is nearest `pixels` (the larger of two
    // as near), with its own hot spot; a frame stored in one size has only that.
    CursorImage nearest(int pixels) const;
};

struct CursorStep {
    int frame = 0;       // index into CursorFile::frames
    quint32 jiffies = 0; // as stored; 0 for a static cursor
    // The step's time in milliseconds, at least one jiffy so that a zero rate
    // cannot spin a timer.
    int durationMs() const;
};

struct CursorFile {
    // Cursors are at most 256 x 256 pixels (the largest size a cursor directory
    // can state); a frame stored larger is refused before it is decoded. An
    // animated cursor's frames together stay within MaxTotalPixels.
    static constexpr int StandardSize = 32;
    static constexpr int MaxSide = 256;
    static constexpr int MaxFrames = 1024;
    static constexpr qint64 MaxTotalPixels = 4 * 1024 * 1024;

    QList<CursorFrame> frames;
    QList<CursorStep> steps; // at least one; a static cursor has exactly one

    bool isAnimated() const { return steps.size() > 1; }

    // Reads either kind, told apart by content ("RIFF" starts an .ani), as the
    // system loader does. On failure returns nothing and, if asked, says why.
    static std::optional<CursorFile> read(QByteArrayView data, QString *error = nullptr);
    static std::optional<CursorFile> readCur(QByteArrayView data, QString *error = nullptr);
    static std::optional<CursorFile> readAni(QByteArrayView data, QString *error = nullptr);
};
