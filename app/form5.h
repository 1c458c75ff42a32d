#pragma once
// The card reading window: the card's picture, its number-name, title, both
// attribute lines, the position heading and the interpretation. It keeps no data
// of its own; every opening writes all of it. A click on a text or the
// background closes it; a click on the picture turns the picture over.
#include "reading/readingsession.h"

#include <QLabel>
#include <QPoint>
#include <QWidget>

#include <optional>

class PictureBox;

class Form5 : public QWidget {
    Q_OBJECT
  public:
    explicit Form5(QWidget *parent = nullptr);

    PictureBox *Picture5;
    QLabel *Text3; // number-name
    QLabel *Text6; // title
    QLabel *Text4; // positive attributes
    QLabel *Text7; // reversed attributes
    QLabel *Text2; // position heading
    QLabel *Text5; // interpretation

    // The texts of a card's opening, each in its box: the card's number-name,
    // title and attribute lines; the position heading; the interpretation
    // (emptied when no text applies).
    void showEntry(const reading::CardView &view);
    void showHeading(const reading::CardView &view);
    void showInterpretation(const reading::CardView &view);

    // Mirrors what the picture box shows top to bottom, in place.
    void Rotate();
    // Tells screen readers the card's number-name and which way up its
    // picture stands now.
    void describePicture();
    // Shows the window and brings it to the front; newly opened, it stands at
    // place, or centred on the screen without one.
    void showAndRaise(std::optional<QPoint> place = std::nullopt);

  signals:
    void pictureClicked();
    // Closed elsewhere than where it opened: the user moved it there.
    void movedTo(QPoint topLeft);

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QLabel *makeBox(const char *name, int left, int top, int width, int height, const QFont &font,
                    QColor colour, bool multiLine);
    bool m_shownOnce = false;
    QPoint m_placed; // where it opened
};
