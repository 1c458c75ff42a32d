/*
 * Builds the card reading window: a picture box and six fixed text labels laid out in twips,
 * closed by a ClickToClose on the window and the labels. Each opening goes through showCard, which
 * writes the picture and every text and then refreshes the picture's screen-reader description.
 * Rotate and setPicture mirror or replace the picture and refresh that description too.
 * showAndRaise places the window on its first showing and remembers where, and closeEvent compares
 * against that spot to report a move.
 */
#include "app/form5.h"

#include "app/clicktoclose.h"
#include "app/form88.h"
#include "content/uitext.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Form5::Form5(QWidget *parent)
    // A dialog: on X only a dialog's transient parent (the program's backdrop)
    // reaches the window manager.
    : QWidget(parent, Form88::kClosableChildFlags) {
    setObjectName("Form5");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(content::kCardWindowCaption));
    setFixedSize(twips::px(8220), twips::px(7155));
    paintBlack(this);

    Picture5 = new PictureBox(this);
    Picture5->setObjectName("Picture5");
    Picture5->setGeometry(twips::rect(120, 1440, 2655, 4335));
    Picture5->setAccessibleName(QString::fromUtf8(content::kCardPictureName));
    Picture5->setFocusPolicy(Qt::StrongFocus); // Space or Enter turns it over
    connect(Picture5, &PictureBox::clicked, this, &Form5::pictureClicked);

    const QFont title = fonts::withStandIn("Times New Roman", 15.75, true);
    QFont titleItalic = title;
    titleItalic.setItalic(true);
    QFont subtitle = fonts::withStandIn("Times New Roman", 14.25, true);
    subtitle.setItalic(true);
    const QFont body = fonts::withStandIn("MS Sans Serif", 8.25, true);

    Text3 = makeBox("Text3", 2880, 960, 5175, 495, titleItalic, kLightOrange, false);
    Text6 = makeBox("Text6", 2880, 1560, 5175, 495, subtitle, kLightOrange, false);
    Text4 = makeBox("Text4", 2880, 2280, 5175, 855, body, kTextRed, true);
    Text7 = makeBox("Text7", 2880, 3120, 5175, 855, body, kTextRed, true);
    Text2 = makeBox("Text2", 2880, 4080, 5175, 615, body, kLightOrange, true);
    Text5 = makeBox("Text5", 2880, 4800, 5175, 1815, body, Qt::white, true);
    // Picture5 is not among the parts, so its clicks go to pictureClicked and turn the picture
    // instead of closing the window.
    new ClickToClose(this, {Text3, Text6, Text4, Text7, Text2, Text5});
}

QLabel *Form5::makeBox(const char *name, int left, int top, int width, int height,
                       const QFont &font, QColor colour, bool multiLine) {
    auto *box = new QLabel(this);
    box->setObjectName(name);
    box->setGeometry(twips::rect(left, top, width, height));
    box->setFont(font);
    box->setTextFormat(Qt::PlainText);
    box->setWordWrap(multiLine);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font.italic())
        box->setContentsMargins(2, 0, 0, 0); // a leaning first letter inks left of its start
    // The texts cannot be selected or copied: a click closes the window.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    paint(box, Qt::black, colour);
    return box;
}

void Form5::Rotate() {
    Picture5->mirrorSurface();
    describePicture();
}

void Form5::showCard(const reading::CardView &view, const CardPictures::Picture &picture) {
    Image1(picture, view.reversed);
    Rhead1(view);
    CardSetup(view);
    Whatmean(view);
    // Runs last because it reads the number-name Rhead1 just wrote and the mirroring Image1 just
    // left.
    describePicture();
}

void Form5::Image1(const CardPictures::Picture &picture, bool turned) {
    switch (picture.state) {
    case CardPictures::State::Pending:
        // Pending returns before the mirroring below, so an empty box is not turned; the turn
        // comes later with setPicture.
        Picture5->clear();
        return;
    case CardPictures::State::Ready:
        Picture5->setPicture(picture.image);
        break;
    // Failed keeps whatever the box held and still mirrors it when the card lies reversed.
    case CardPictures::State::Failed:
        break;
    }
    if (turned)
        Picture5->mirrorSurface();
}

void Form5::setPicture(const QImage &picture, bool turned) {
    Picture5->setPicture(picture);
    if (turned)
        Picture5->mirrorSurface();
    describePicture();
}

QSize Form5::picturePixelSize() const {
    return Picture5->pixelSize();
}

void Form5::Rhead1(const reading::CardView &view) {
    // Without an entry, the four card texts keep what the last opening wrote.
    if (!view.entry)
        return;
    Text3->setText(QString::fromUtf8(view.entry->numberName));
    Text6->setText(QString::fromUtf8(view.entry->title));
    Text4->setText(QString::fromUtf8(view.entry->positive));
    Text7->setText(QString::fromUtf8(view.entry->reversed));
}

void Form5::CardSetup(const reading::CardView &view) {
    Text2->setText(QString::fromUtf8(view.heading));
}

void Form5::Whatmean(const reading::CardView &view) {
    Text5->setText(QString::fromUtf8(view.interpretation));
}

void Form5::describePicture() {
    const std::string_view way =
        Picture5->isMirrored() ? content::kReversedWord : content::kUprightWord;
    Picture5->setAccessibleDescription(Text3->text() + ", " + QString::fromUtf8(way));
}

void Form5::showAndRaise(std::optional<QPoint> place) {
    // Only the first showing places the window; later openings leave it wherever the user has it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (place)
            move(*place);
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        // Recorded after placing, so closeEvent can tell a move by the user from the window's own
        // placement.
        m_placed = pos();
    }
    // Minimised by the window manager, it comes back normal with its new content.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form5::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    // For example, opened at 761,371 and closed at 900,371 emits movedTo(900,371); closed where it
    // opened, nothing is sent. A window never shown sends nothing.
    if (m_shownOnce && pos() != m_placed)
        emit movedTo(pos());
}
