#pragma once
// Small helpers that every window uses: text from the content tables, the
// colours of a plain box, and centring on the screen. GUI thread only.
#include <QColor>
#include <QString>

#include <string_view>

class QWidget;

// A built-in text (UTF-8) as a QString.
inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The colours of the program's texts on black: headings and attribute lines.
inline constexpr QColor kLightOrange(0xFF, 0xC0, 0x80); // &H0080C0FF&
inline constexpr QColor kTextRed(0xFF, 0x00, 0x00);     // &H000000FF&

// Fills the widget's background with `background` and draws its text in `text`.
void paint(QWidget *w, QColor background, QColor text = Qt::black);
// The black background of the program's windows and picture holders.
inline void paintBlack(QWidget *w) {
    paint(w, Qt::black);
}

// Moves a top-level window so that it stands in the middle of its screen's
// available area.
void centreOnScreen(QWidget *window);
