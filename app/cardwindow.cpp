#include "app/cardwindow.h"

#include "platform/picturebox.h"

CardWindow::CardWindow(CardPictures &pictures, QWidget *windowParent, QObject *parent)
    : QObject(parent), m_pictures(pictures), m_windowParent(windowParent) {
    connect(&m_pictures, &CardPictures::pictureRead, this, &CardWindow::ownPictureRead);
}

Form5 *CardWindow::window() const {
    return m_form5 && !m_form5->isHidden() ? m_form5.data() : nullptr;
}

Form5 *CardWindow::ensureWindow() {
    // A closed window waits hidden for its deferred deletion: start a new one.
    if (m_form5 && m_form5->isHidden())
        m_form5 = nullptr;
    if (!m_form5) {
        m_form5 = new Form5(m_windowParent);
        connect(m_form5, &Form5::pictureClicked, this, &CardWindow::Rotate);
        connect(m_form5, &Form5::movedTo, this, [this](QPoint place) { m_place = place; });
        emit opened(m_form5);
    }
    m_form5->showAndRaise(m_place);
    return m_form5;
}

void CardWindow::show(const reading::CardView &view) {
    if (view.card == 0)
        return;
    Form5 *w = ensureWindow();
    const CardPictures::Picture pic = picture(view.card, w->picturePixelSize());
    m_pendingCard = 0;
    if (pic.state == CardPictures::State::Pending && m_pictures.isOwn(view.card)) {
        m_pendingCard = view.card;
        m_pendingTurned = view.reversed;
    }
    w->showCard(view, pic);
}

// A built-in picture is read at once; a missing or unreadable one leaves the
// box as it was, without a message. The user's own picture is read in the
// background the first time: the box stays empty until it is in, so no other
// card's picture shows under this card's name, and a picture that cannot be
// read gives way to the built-in one (the box stays empty when neither can).
CardPictures::Picture CardWindow::picture(int card, QSize box) const {
    using State = CardPictures::State;
    if (!m_pictures.isOwn(card)) {
        const QImage image = readPicture(m_pictures.path(card));
        return {image.isNull() ? State::Failed : State::Ready, image};
    }
    CardPictures::Picture own = m_pictures.ownPicture(card, box);
    if (own.state != State::Failed)
        return own;
    const QImage builtIn = readPicture(m_pictures.builtInPath(card));
    if (builtIn.isNull())
        return {State::Pending, {}}; // emptied, and nothing more will come
    return {State::Ready, builtIn};
}

void CardWindow::ownPictureRead(int card) {
    Form5 *w = window();
    if (card != m_pendingCard || !w)
        return;
    m_pendingCard = 0;
    const CardPictures::Picture pic = picture(card, w->picturePixelSize());
    if (pic.state == CardPictures::State::Ready)
        w->setPicture(pic.image, m_pendingTurned);
}

void CardWindow::Rotate() {
    // A picture still being read is drawn turned the other way when it comes.
    m_pendingTurned = !m_pendingTurned;
    if (Form5 *w = window())
        w->Rotate();
}
