#include "app/form99.h"

#include "app/cardwindow.h"
#include "app/form5.h"
#include "app/form88.h"
#include "app/mainmenu.h"
#include "app/readingoutput.h"
#include "app/tile.h"
#include "app/tiletable.h"
#include "content/datafiles.h"
#include "content/uitext.h"
#include "media/cursorthemes.h"
#include "media/gifanimation.h"
#include "media/imagearray.h"
#include "media/musicplayer.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>

namespace {
PictureBox *decor(const char *name, QRect place, const char *resource, QWidget *parent) {
    auto *box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAccessibleName(qs(content::kDecorPictureName));
    box->setPicture(QImage(resource));
    return box;
}
} // namespace

Form99::Form99(reading::ReadingSession &session, MusicPlayer &music, CursorThemes &cursors,
               CardPictures &pictures, PrinterFactory printers, messagebox::Sink &messages,
               DataFolder data, QWidget *parent)
    : QMainWindow(parent, Form88::kChildFlags), m_session(session), m_music(music),
      m_cursors(cursors), m_pictures(pictures), m_messages(messages), m_data(std::move(data)) {
    setObjectName("Form99");
    setWindowTitle(qs(content::kProductCaption));
    // The menu bar keeps the platform's colours; its font is the classic 8-point
    // sans, at which the padded captions fit the window's width in one row.
    menuBar()->setFont(fonts::withStandIn("MS Sans Serif", 8));
    menuBar()->setStyleSheet("QMenuBar::item { padding: 2px 1px; }");

    auto *table = new QWidget(this);
    table->setObjectName("Table");
    table->setFixedSize(twips::px(11910), twips::px(9225));
    paintBlack(table);
    setCentralWidget(table);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls(table);
    m_tiles = new TileTable(table);
    m_menu = new MainMenu(menuBar(), m_session, m_music, this);
    // One of the program's windows, like this one: the backdrop's child.
    m_cardWindow = new CardWindow(m_pictures, parent, this);
    m_output = new ReadingOutput(m_session, m_pictures, std::move(printers), m_messages, this);
    connectParts();
}

void Form99::createControls(QWidget *table) {
    Picture4 = decor("Picture4", twips::rect(480, 240, 2175, 2775), ":/decor/picture4.png", table);
    Picture5 = decor("Picture5", twips::rect(9240, 240, 2295, 2895), ":/decor/picture5.png", table);

    Picture7 = new QWidget(table);
    Picture7->setObjectName("Picture7");
    Picture7->setGeometry(twips::rect(1080, 4200, 855, 3135));
    Picture7->setAccessibleName(qs(content::kCandleName));
    paintBlack(Picture7);
    Picture3 = new QWidget(table);
    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(twips::rect(10080, 4200, 855, 3135));
    Picture3->setAccessibleName(qs(content::kCandleName));
    paintBlack(Picture3);

    imgGIF1 = new ImageArray(Picture7, 120, 0, 600, 3000);
    imgGIF2 = new ImageArray(Picture3, 0, 0, 600, 3000);
    imgGIF1->setPicture(0, QPixmap(":/decor/still-candle7.png")); // until the load, or if it fails
    imgGIF2->setPicture(0, QPixmap(":/decor/still-candle8.png"));
    tmrGIF1 = new GifAnimation(imgGIF1, m_messages, this);
    tmrGIF2 = new GifAnimation(imgGIF2, m_messages, this);

    Picture6 = new QWidget(table);
    Picture6->setObjectName("Picture6");
    Picture6->setGeometry(twips::rect(3240, 1200, 5655, 6735));
    paintBlack(Picture6);

    Picture23 =
        decor("Picture23", twips::rect(1680, -120, 2415, 3255), ":/decor/picture23.png", Picture6);

    const QColor lightGrey(0xE0, 0xE0, 0xE0);
    auto instruction = [&](const char *name, std::string_view text, QRect place) {
        auto *label = new QLabel(qs(text), Picture6);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFrameShape(QFrame::Box);
        label->setAccessibleName(qs(text).simplified());
        paint(label, lightGrey);
        return label;
    };
    Label23 = instruction("Label23", content::kLabel23, twips::rect(0, 3240, 5415, 855));

    Text1 = new QPlainTextEdit(Picture6);
    Text1->setObjectName("Text1");
    Text1->setGeometry(twips::rect(0, 4080, 5415, 855));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setAccessibleName(qs(content::kQuestionBoxName));
    Text1->setTabChangesFocus(true);

    Label24 = instruction("Label24", content::kLabel24, twips::rect(0, 4920, 5415, 975));

    Command19 = new QPushButton(qs(content::kShuffleAndLay), Picture6);
    Command19->setObjectName("Command19");
    Command19->setGeometry(twips::rect(1800, 5520, 1935, 375));
    Command19->setFont(fonts::withStandIn("MS Sans Serif", 8)); // the caption fits its width
    // Enter and Return press the button that has the focus, as Space does.
    Command19->setAutoDefault(true);
    connect(Command19, &QPushButton::clicked, this, &Form99::Command19_Click);

    Command20 = new QPushButton(qs(content::kEndReading), table);
    Command20->setObjectName("Command20");
    Command20->setGeometry(twips::rect(5040, 6720, 1935, 375));
    Command20->setFont(fonts::withStandIn("MS Sans Serif", 8));
    Command20->setAutoDefault(true);
    Command20->hide();
    connect(Command20, &QPushButton::clicked, this, &Form99::Command20_Click);
    Command19->installEventFilter(this);
    Command20->installEventFilter(this);
}

void Form99::connectParts() {
    connect(m_tiles, &TileTable::opened, this, &Form99::openPosition);
    connect(m_menu, &MainMenu::exitChosen, this, &Form99::exitRequested);
    connect(m_menu, &MainMenu::summaryChosen, this, &Form99::summaryRequested);
    connect(m_menu, &MainMenu::infoWindowChosen, this, &Form99::infoWindowRequested);
    connect(m_menu, &MainMenu::cardChosen, this, &Form99::Card_Lookup);
    connect(m_menu, &MainMenu::printChosen, this, &Form99::Print_Reading);
    connect(m_menu, &MainMenu::saveChosen, this, &Form99::Save_Reading);
    connect(m_menu, &MainMenu::copyChosen, this, &Form99::Copy_Reading);
    connect(m_menu, &MainMenu::cursorThemeChosen, this,
            [this](std::string_view id) { m_cursors.setTheme(id); });
    connect(m_cardWindow, &CardWindow::opened, this, &Form99::cardWindowOpened);
    connect(&m_session, &reading::ReadingSession::laidOutChanged, this, &Form99::readingLaidOut);
    connect(&m_session, &reading::ReadingSession::dealt, this, &Form99::readingDealt);
    connect(&m_pictures, &CardPictures::problemFound, this, &Form99::showDeckProblem);
}

QAction *Form99::action(const QString &name) const {
    return m_menu->action(name);
}

Tile *Form99::tile(int position) const {
    return m_tiles->tile(position);
}

Form5 *Form99::form5() const {
    return m_cardWindow->window();
}

void Form99::showCentred() {
    adjustSize();
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

// Minimised, the window takes the whole program with it.
void Form99::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        emit minimised();
}

// The two buttons take each other's place under the pointer: the second press
// of a double-click on one would land on the other and undo what the first did.
// Within the desktop's double-click time after a swap, neither takes a press of
// the mouse; the keyboard and assistive tools are not held back.
bool Form99::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == Command19 || watched == Command20) &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        m_buttonsSwapped.isValid() &&
        m_buttonsSwapped.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void Form99::Form_Load() {
    startCandles();
    SetStartDefaults();
    startCursorTheme();
    // A problem found with the user's deck before this window existed is shown
    // once the window is on the screen.
    if (!m_pictures.problems().isEmpty())
        QTimer::singleShot(0, this, [this] { showDeckProblem(m_pictures.problems().first()); });
}

// The first problem with the user's deck, in a box that leaves the window
// usable; the rest go to standard error only, where every problem goes.
void Form99::showDeckProblem(const QString &message) {
    if (m_deckProblemShown)
        return;
    m_deckProblemShown = true;
    QString sentence = message;
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    m_messages.show(this, {QCoreApplication::applicationName(), sentence + '.',
                           messagebox::Icon::Warning, false});
}

void Form99::startCandles() {
    tmrGIF1->start(m_data.filePath(datafiles::candle7.data()),
                   m_data.filePath(datafiles::candle7Sharp.data()));
    tmrGIF2->start(m_data.filePath(datafiles::candle8.data()),
                   m_data.filePath(datafiles::candle8Sharp.data()));
}

void Form99::startCursorTheme() {
    m_cursors.SetBlueCursor();
}

void Form99::SetStartDefaults() {
    // Checks "Music ON" and "Crystal Eternity".
    m_music.setStartDefaults();
    m_session.setDeck(Deck::MajorArcana);
    m_session.setReversals(true);
    m_session.chooseSpread(content::kStartSpreadCode);
    m_menu->syncChecks();
}

void Form99::Set_table() {
    Label23->hide();
    Label24->hide();
    Text1->hide();
    m_tiles->layOut(m_session.dealtSpread());
    Command19->hide();
    Command20->show();
    m_buttonsSwapped.start();
}

void Form99::Clear_Table() {
    m_tiles->hideAll();
    Command20->setAutoDefault(true);
    Command20->hide();
    Command19->show();
    m_buttonsSwapped.start();
}

void Form99::Command19_Click() {
    Picture23->hide();
    // The question goes with the reading; the box is emptied for the next one.
    m_session.deal(Text1->toPlainText());
}

void Form99::readingDealt() {
    Set_table();
    // Each tile tells assistive tools the meaning of its position.
    const content::Spread &spread = m_session.dealtSpread();
    for (int n = 1; n <= spread.positions(); ++n)
        m_tiles->tile(n)->setAccessibleDescription(qs(spread.heading(n)->text));
    Text1->clear();
    // Keyboard users land on the first tile of the new reading.
    if (Tile *first = m_tiles->tile(1); first && first->isVisible())
        first->setFocus(Qt::TabFocusReason);
}

void Form99::Command20_Click() {
    m_session.endReading();
}

void Form99::readingLaidOut(bool laidOut) {
    if (laidOut)
        return;
    Clear_Table();
    Label23->show();
    Text1->clear();
    Text1->show();
    Label24->show();
    Command19->show();
    Command19->setText(qs(content::kShuffleCards));
    Picture23->show();
    // Keyboard users land in the question box, ready for the next question.
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form99::openPosition(int position) {
    m_cardWindow->show(m_session.openPosition(position));
}

void Form99::Card_Lookup(int card) {
    m_cardWindow->show(m_session.lookUp(card));
}

void Form99::Rotate() {
    m_cardWindow->Rotate();
}

void Form99::Print_Reading() {
    m_output->print();
}

void Form99::Save_Reading() {
    m_output->save();
}

void Form99::Copy_Reading() {
    m_output->copy();
}
