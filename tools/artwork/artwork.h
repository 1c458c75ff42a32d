#pragma once
// Writes every picture the program shows. Output depends only on the code and
// the installed fonts: no clock, no unseeded randomness.
#include <QString>
#include <QStringList>

namespace artwork {

struct Targets {
    QString dataDir;      // cards, animations, cursors
    QString decorDir;     // decorative PNGs and decor.qrc, compiled into the program
    QString contactSheet; // PNG of all 78 cards; empty: none
};

// Sizes in pixels are the boxes' twips at 15 per pixel; cards and decorative
// pictures are drawn at twice that for high-density screens.
constexpr int kCardWidthTwips = 2655, kCardHeightTwips = 4335;

// The program's icon is drawn at each size of the desktop's icon theme, into
// DECOR_DIR/icons/hicolor/<size>x<size>/apps/velwyn.png.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QString iconFileName(int size);

QStringList dataFileNames();
QStringList decorFileNames();

// Returns an error message, or an empty string on success.
QString writeAll(const Targets &targets);

} // namespace artwork
