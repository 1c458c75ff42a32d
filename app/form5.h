#pragma once
// The card reading window: the card's picture, its number-name, title, both
// attribute lines, the position heading and the interpretation. It keeps no data
// of its own; every opening writes all of it. A click on a text or the
// background closes it; a click on the picture turns the picture over.
#include "platform/cardpictures.h"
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

    // One opening: writes every box. The picture: Ready is drawn, turned when
    // the card lies reversed; Pending (still being read) empties the box until
    // setPicture brings it; Failed leaves the box as it was.
    void showCard(const reading::CardView &view, const CardPictures::Picture &picture);
    // The picture that was still being read, now in.
    void setPicture(const QImage &picture, bool turned);
    // What a picture is best decoded to: the picture box in device pixels.
    QSize picturePixelSize() const;

    // Mirrors what the picture box shows top to bottom, in place.
    void Rotate();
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
    // The steps of one opening: the picture, the card's number-name, title and
    // attribute lines, the position heading, the interpretation (emptied when
    // no text applies).
    void Image1(const CardPictures::Picture &picture, bool turned);
    void Rhead1(const reading::CardView &view);
    void CardSetup(const reading::CardView &view);
    void Whatmean(const reading::CardView &view);
    // Tells screen readers the card's number-name and which way up its
    // picture stands now.
    void describePicture();

    PictureBox *Picture5;
    QLabel *Text3; // number-name
    QLabel *Text6; // title
    QLabel *Text4; // positive attributes
    QLabel *Text7; // reversed attributes
    QLabel *Text2; // position heading
    QLabel *Text5; // interpretation
    bool m_shownOnce = false;
    QPoint m_placed; // where it opened
};
