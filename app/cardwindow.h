#pragma once
// Runs the card reading window for the main window: makes it when none is
// open, writes each opening into it with the card's picture from the deck in
// use, and brings in the user's own picture once it has been read. Where the
// user last dragged the window is kept for the rest of the run.
#include "app/form5.h"
#include "platform/cardpictures.h"
#include "reading/readingsession.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class CardWindow : public QObject {
    Q_OBJECT
  public:
    // windowParent: the window the card window belongs to (the backdrop).
    CardWindow(CardPictures &pictures, QWidget *windowParent, QObject *parent = nullptr);

    // Shows the window with one opening; nothing for an empty view.
    void show(const reading::CardView &view);
    // Turns the picture shown over.
    void Rotate();
    // The open window, or null.
    Form5 *window() const;

  signals:
    // A new card reading window was made (the exit sequence closes it).
    void opened(QWidget *window);

  private:
    Form5 *ensureWindow();
    CardPictures::Picture picture(int card, QSize box) const;
    void ownPictureRead(int card);

    CardPictures &m_pictures;
    QWidget *m_windowParent;
    QPointer<Form5> m_form5;
    std::optional<QPoint> m_place;
    int m_pendingCard = 0; // the card whose own picture the box waits for
    bool m_pendingTurned = false;
};
