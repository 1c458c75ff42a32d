#include "app/corvan1.h"

#include "app/form88.h"

#include "content/datafiles.h"
#include "content/uitext.h"
#include "media/gifanimation.h"
#include "media/imagearray.h"
#include "media/musicplayer.h"
#include "platform/cachedtextlabel.h"
#include "platform/firstpaint.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace {
QLabel *redTitle(const char *name, std::string_view text, QRect place, QWidget *parent) {
    auto *label = new QLabel(qs(text), parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(fonts::withStandIn("MS Sans Serif", 13.5, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
    return label;
}
} // namespace

Corvan1::Corvan1(MusicPlayer &music, QWidget &backdrop, messagebox::Sink &messages, DataFolder data)
    : QWidget(&backdrop, Form88::kChildFlags), m_music(music), m_backdrop(backdrop),
      m_messages(messages), m_data(std::move(data)) {
    setObjectName("Corvan1");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(content::kProductCaption));
    setAccessibleDescription(qs(content::kTitleScreenHint));
    setFixedSize(twips::px(11910), twips::px(9525));
    paintBlack(this);

    picHolder = new QWidget(this);
    picHolder->setObjectName("picHolder");
    picHolder->setGeometry(twips::rect(0, 0, 12120, 9015));
    picHolder->setAccessibleName(qs(content::kProductCaption));
    paintBlack(picHolder);

    Label2 =
        redTitle("Label2", content::kTitleLabel2, twips::rect(3480, 1440, 5055, 375), picHolder);
    Label1 =
        redTitle("Label1", content::kTitleLabel1, twips::rect(4200, 1920, 3855, 375), picHolder);

    Picture1 = new PictureBox(picHolder);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(twips::rect(4560, 2520, 2775, 4335));
    Picture1->setAccessibleName(qs(content::kTitlePictureName));
    Picture1->setPicture(QImage(":/decor/picture1.png"));

    Picture2 = new QWidget(picHolder);
    Picture2->setObjectName("Picture2");
    Picture2->setGeometry(twips::rect(1680, 2880, 2895, 2175));
    Picture2->setAccessibleName(qs(content::kAnimationName));
    paintBlack(Picture2);

    Picture3 = new QWidget(picHolder);
    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(twips::rect(7560, 2880, 2895, 2295));
    Picture3->setAccessibleName(qs(content::kAnimationName));
    paintBlack(Picture3);

    Credits = new QWidget(picHolder);
    Credits->setObjectName("Credits");
    Credits->setGeometry(twips::rect(3840, 6840, 4215, kCreditsHeight));
    Credits->setAccessibleName("Credits");
    paintBlack(Credits);

    QStringList lines;
    for (std::string_view line : content::kCredits)
        lines << qs(line);
    // Moved up to a hundred times a second: laid out once, and opaque so that
    // a move scrolls the pixels already drawn.
    lblMsg = new CachedTextLabel(lines.join('\n'), Credits);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setFont(fonts::withStandIn("MS Sans Serif", 8.25, true));
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = lblMsg->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, Qt::black);
    lblMsg->setPalette(pal);
    lblMsg->setAutoFillBackground(true);
    // At least as tall as stored, and taller when the text needs it in the font
    // at hand, so that every line scrolls through the viewport.
    const int needed = lblMsg->heightForWidth(twips::px(4215)) * int(twips::kPerPixel);
    lblMsg->setGeometry(twips::rect(-120, 0, 4215, std::max(kMsgHeight, needed)));
    m_msgTop = 0;

    tmrScroll = new QTimer(this);
    tmrScroll->setObjectName("tmrScroll");
    connect(tmrScroll, &QTimer::timeout, this, &Corvan1::tmrScroll_Timer);

    imgGIF1 = new ImageArray(Picture2, 120, 120, 2565, 1980);
    imgGIF2 = new ImageArray(Picture3, 120, 120, 2565, 1980);
    // The still pictures stored with the window, standing until each load
    // replaces them and left standing when it fails.
    imgGIF1->setPicture(0, QPixmap(":/decor/still-title1.png"));
    imgGIF2->setPicture(0, QPixmap(":/decor/still-title2.png"));
    tmrGIF1 = new GifAnimation(imgGIF1, m_messages, this);
    tmrGIF2 = new GifAnimation(imgGIF2, m_messages, this);
    // Frames cloned during the load are not seen by the filter below.
    for (ImageArray *array : {imgGIF1, imgGIF2})
        connect(array, &ImageArray::clicked, this, [this](int) { click(); });

    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Height of the credits label in twips.
static int msgHeight(const QLabel *msg) {
    return msg->height() * int(twips::kPerPixel);
}

void Corvan1::placeCredits() {
    lblMsg->move(twips::px(-120), twips::px(m_msgTop));
}

void Corvan1::Form_Load() {
    m_backdrop.showMaximized();

    // The first track is read and the frames are cut and decoded once the
    // title screen is on the screen: the music starts right after its first
    // picture, and until the frames are in each animation shows its element 0.
    runAfterFirstPaint(this, [this] {
        startMusic();
        startAnimations();
    });

    m_msgTop = kCreditsHeight;
    placeCredits();
    tmrScroll->setInterval(10);
    tmrScroll->start();

    centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void Corvan1::startAnimations() {
    tmrGIF1->start(m_data.filePath(datafiles::title1.data()),
                   m_data.filePath(datafiles::title1Sharp.data()));
    tmrGIF2->start(m_data.filePath(datafiles::title2.data()),
                   m_data.filePath(datafiles::title2Sharp.data()));
}

void Corvan1::startMusic() {
    if (m_musicStarted)
        return;
    m_musicStarted = true;
    m_music.startFirstTrack();
}

void Corvan1::tmrScroll_Timer() {
    if (m_msgTop > -msgHeight(lblMsg))
        m_msgTop -= 10;
    else
        m_msgTop = kCreditsHeight;
    placeCredits();
}

void Corvan1::click() {
    if (m_clicked)
        return;
    m_clicked = true;
    // Left before its first picture, the title screen still hands on the music.
    startMusic();
    emit leaving();
    close();
}

bool Corvan1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Corvan1::mousePressEvent(QMouseEvent *) {
    click();
}

void Corvan1::keyPressEvent(QKeyEvent *event) {
    // Keyboard users go on with Enter or Space, as a click would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}
