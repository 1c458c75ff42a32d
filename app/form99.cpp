#include "app/form99.h"

#include "app/corvan1.h"
#include "app/infowindow.h"
#include "app/program.h"
#include "media/ctest.h"
#include "media/gifanimation.h"
#include "media/imagearray.h"
#include "media/titlemusic.h"
#include "print/printjob.h"
#include "content/catalogue.h"
#include "content/menus.h"
#include "content/spreads.h"
#include "content/uitext.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "reading/deal.h"
#include "reading/form5.h"
#include "reading/interpretation.h"
#include "reading/tablelayout.h"
#include "reading/tile.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVector>

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

void paint(QWidget *w, QColor background, QColor text = Qt::black)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

PictureBox *decor(const char *name, QRect place, const char *resource, QWidget *parent)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAccessibleName(qs(content::kDecorPictureName));
    box->setPicture(QImage(resource));
    return box;
}

// Tile and label names by position; the tile numbers skip 17.
constexpr int kTileNumbers[14] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22};
} // namespace

Form99::Form99(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Form99");
    setWindowTitle(qs(content::kProductCaption));
    // The menu bar keeps the platform's colours; its font is the classic 8-point
    // sans, at which the padded captions fit the window's width in one row.
    menuBar()->setFont(fonts::stated("MS Sans Serif", 8));
    menuBar()->setStyleSheet("QMenuBar::item { padding: 2px 1px; }");

    auto *table = new QWidget(this);
    table->setObjectName("Table");
    table->setFixedSize(twips::px(11910), twips::px(9225));
    paint(table, Qt::black);
    setCentralWidget(table);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls(table);
    createTiles(table);
    createHandlers();
    createMenus();
}

void Form99::createControls(QWidget *table)
{
    Picture4 = decor("Picture4", twips::rect(480, 240, 2175, 2775), ":/decor/picture4.png", table);
    Picture5 = decor("Picture5", twips::rect(9240, 240, 2295, 2895), ":/decor/picture5.png", table);

    Picture7 = new QWidget(table);
    Picture7->setObjectName("Picture7");
    Picture7->setGeometry(twips::rect(1080, 4200, 855, 3135));
    Picture7->setAccessibleName(qs(content::kCandleName));
    paint(Picture7, Qt::black);
    Picture3 = new QWidget(table);
    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(twips::rect(10080, 4200, 855, 3135));
    Picture3->setAccessibleName(qs(content::kCandleName));
    paint(Picture3, Qt::black);

    imgGIF1 = new ImageArray(Picture7, 120, 0, 600, 3000);
    imgGIF2 = new ImageArray(Picture3, 0, 0, 600, 3000);
    imgGIF1->setPicture(0, QPixmap(":/decor/still-candle7.png")); // until the load, or if it fails
    imgGIF2->setPicture(0, QPixmap(":/decor/still-candle8.png"));
    tmrGIF1 = new GifAnimation(imgGIF1, this);
    tmrGIF2 = new GifAnimation(imgGIF2, this);

    Picture6 = new QWidget(table);
    Picture6->setObjectName("Picture6");
    Picture6->setGeometry(twips::rect(3240, 1200, 5655, 6735));
    paint(Picture6, Qt::black);

    Picture23 = decor("Picture23", twips::rect(1680, -120, 2415, 3255), ":/decor/picture23.png",
                      Picture6);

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
    Command19->setFont(fonts::stated("MS Sans Serif", 8)); // the caption fits the stated width
    connect(Command19, &QPushButton::clicked, this, &Form99::Command19_Click);

    Command20 = new QPushButton(qs(content::kEndReading), table);
    Command20->setObjectName("Command20");
    Command20->setGeometry(twips::rect(5040, 6720, 1935, 375));
    Command20->setFont(fonts::stated("MS Sans Serif", 8));
    Command20->hide();
    connect(Command20, &QPushButton::clicked, this, &Form99::Command20_Click);
}

void Form99::createTiles(QWidget *table)
{
    for (int n = 1; n <= 13; ++n) {
        auto *tile = new Tile(n, QString("Picture%1").arg(kTileNumbers[n]), QString("Label%1").arg(n),
                              qs(content::kTileOrdinals[n - 1]), table);
        connect(tile, &Tile::opened, this, &Form99::openPosition);
        tiles[n] = tile;
    }
    // Tiles lie above the question panel; Tab visits them in position order.
    for (int n = 1; n <= 13; ++n)
        tiles[n]->raise();
    for (int n = 1; n < 13; ++n)
        setTabOrder(tiles[n], tiles[n + 1]);
}

void Form99::createHandlers()
{
    auto exit = [] { Program::instance().ExitProgram(); };
    m_handlers["Exit"] = exit;
    m_handlers["Quit"] = exit;
    TitleMusic &music = Corvan1::music();
    for (int row = 0; row < TitleMusic::TrackCount; ++row)
        m_handlers[TitleMusic::tracks()[row].menuItem] = [&music, row] { music.trackClick(row); };
    m_handlers["Music_ON"] = [&music] { music.Music_ON_Click(); };
    m_handlers["Music_OFF"] = [&music] { music.Music_OFF_Click(); };
    connect(&music, &TitleMusic::checkMarksChanged, this, &Form99::syncMusicChecks);
    static const std::pair<const char *, const char *> kInfoWindows[] = {
        {"Freq", "FAQ"},      {"Program_History", "GD4"},      {"Problem_Analysis", "Form21"},
        {"Program_List", "Form2"}, {"Program_Installation", "Form19"},
        {"Program_Help_Text", "RHelp"}, {"Credits", "GD2"}};
    for (const auto &[item, window] : kInfoWindows) {
        const QString name = window;
        m_handlers[item] = [name] { showInfoWindow(name); };
    }
    m_handlers["Print_Reading"] = [this] { print::PSetup(reading); };
    m_handlers["Lace_Cursor"] = [] { CTest::SetLaceCursor(); };
    m_handlers["Blue_Cursor"] = [] { CTest::SetBlueCursor(); };
    m_handlers["Normal_Cursor"] = [] { CTest::SetNormalCursor(); };
    m_handlers["Major_Arcane"] = [this] { Major_Arcane_Click(); };
    m_handlers["Major_Minor_Arcane"] = [this] { Major_Minor_Arcane_Click(); };
    for (const content::Spread &s : content::spreads()) {
        const QString name = qs(s.menuName);
        m_handlers[name] = [this, name] { chooseSpread(name); };
    }
    for (const content::MenuRow &row : content::mainMenu()) {
        if (row.card == 0)
            continue;
        const int card = row.card;
        m_handlers[qs(row.name)] = [this, card] {
            reading.CurrentCard = static_cast<int16_t>(card);
            Card_Lookup();
        };
    }
}

void Form99::createMenus()
{
    // Entries that carry check marks: the decks, the spreads and the music.
    QStringList checkable = {"Major_Arcane", "Major_Minor_Arcane", "Music_ON", "Music_OFF"};
    for (const content::Spread &spread : content::spreads())
        checkable << qs(spread.menuName);
    for (const TitleMusic::Track &track : TitleMusic::tracks())
        checkable << track.menuItem;

    const auto rows = content::mainMenu();
    QVector<QMenu *> menus(4, nullptr); // the open menu at each level
    for (size_t i = 0; i < rows.size(); ++i) {
        const content::MenuRow &row = rows[i];
        const bool hasChildren = i + 1 < rows.size() && rows[i + 1].level > row.level;
        const QString name = qs(row.name);
        const QString caption = qs(row.caption);
        QAction *act = nullptr;
        if (hasChildren) {
            QMenu *menu = row.level == 0 ? menuBar()->addMenu(caption)
                                         : menus[row.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            menus[row.level] = menu;
            act = menu->menuAction();
        } else {
            act = row.level == 0 ? menuBar()->addAction(caption)
                                 : menus[row.level - 1]->addAction(caption);
        }
        act->setObjectName(name);
        // The screen reader hears the caption without its padding blanks.
        act->setToolTip(caption.trimmed());
        m_actions[name] = act;
        act->setCheckable(checkable.contains(name));
        if (!hasChildren)
            connect(act, &QAction::triggered, this, [this, name] { trigger(name); });
    }
}

void Form99::trigger(const QString &name)
{
    // A checkable action toggles itself on a click; the check marks are the
    // program's to set, so put back what it had before the handler runs.
    if (QAction *a = action(name); a && a->isCheckable())
        a->setChecked(m_checked.value(name));
    if (auto h = m_handlers.value(name))
        h();
}

void Form99::setCheck(const QString &name, bool on)
{
    m_checked[name] = on;
    if (QAction *a = action(name))
        a->setChecked(on);
}

void Form99::showCentred()
{
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

// The window has no close box and ends only through the exit sequence; a close
// asked for by the window manager (Alt+F4) would leave the program running
// behind its disabled backdrop with no way out.
void Form99::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous())
        event->ignore();
}

void Form99::Form_Load()
{
    startCandles();
    SetStartDefaults();
    startCursorTheme();
}

void Form99::startCandles()
{
    tmrGIF1->start("Candle7.gif");
    tmrGIF2->start("Candle8.gif");
}

void Form99::startCursorTheme() { CTest::SetBlueCursor(); }

void Form99::syncMusicChecks()
{
    const TitleMusic &music = Corvan1::music();
    for (int row = 0; row < TitleMusic::TrackCount; ++row)
        setCheck(TitleMusic::tracks()[row].menuItem, music.isTrackChecked(row));
    setCheck("Music_ON", music.isMusicOnChecked());
    setCheck("Music_OFF", music.isMusicOffChecked());
}

void Form99::SetStartDefaults()
{
    setCheck("Major_Arcane", true);
    setCheck("Celtic_Cross", true);
    // Checks "Music ON" and "Crystal Eternity".
    Corvan1::music().setStartDefaults();
    syncMusicChecks();
    reading.Option1 = true;
    reading.Option2 = false;
    setSpreadOption(4);
    reading.SpreadCode = 2;
}

void Form99::Major_Arcane_Click()
{
    setCheck("Major_Arcane", true);
    reading.Option1 = true;
    reading.Option2 = false;
    setCheck("Major_Minor_Arcane", false);
}

void Form99::Major_Minor_Arcane_Click()
{
    setCheck("Major_Minor_Arcane", true);
    reading.Option2 = true;
    reading.Option1 = false;
    setCheck("Major_Arcane", false);
}

void Form99::setSpreadOption(int option)
{
    m_spreadOption = option;
    if (const content::Spread *s = content::spreadByOption(option))
        reading.SpreadCode = static_cast<int16_t>(s->code);
}

void Form99::ClearSpreadChoice()
{
    m_spreadOption = 0;
    for (const content::Spread &s : content::spreads())
        setCheck(qs(s.menuName), false);
}

void Form99::chooseSpread(const QString &menuName)
{
    // While a reading lies on the table the spread cannot change.
    if (Command19->isHidden())
        return;
    for (const content::Spread &s : content::spreads()) {
        if (qs(s.menuName) != menuName)
            continue;
        ClearSpreadChoice();
        setSpreadOption(s.option);
        setSpreadOption(s.option);
        setCheck(menuName, true);
    }
}

void Form99::Set_table()
{
    for (int n = 1; n <= 13; ++n)
        tiles[n]->hide();
    Label23->hide();
    Label24->hide();
    Text1->hide();
    for (int option = 3; option <= 13; ++option) {
        if (option != m_spreadOption)
            continue;
        const content::Spread *s = content::spreadByOption(option);
        for (int n = 1; n <= s->positions; ++n) {
            const content::TablePlace &p = s->places[n - 1];
            tiles[n]->move(tablelayout::toPixels(p.x, p.y));
            tiles[n]->show();
        }
        break;
    }
    Command19->hide();
    Command20->show();
}

void Form99::Clear_Table()
{
    for (int n = 1; n <= 13; ++n)
        tiles[n]->hide();
    Command20->hide();
    Command19->show();
}

void Form99::DrawCards() { reading::DrawCards(reading, Program::instance().random()); }
void Form99::DrawHouses() { reading::DrawHouses(reading, Program::instance().random()); }
void Form99::DrawOrientations()
{
    reading::DrawOrientations(reading, Program::instance().random());
}

void Form99::Command19_Click()
{
    Picture23->hide();
    DrawCards();
    DrawHouses();
    DrawOrientations();
    for (int n = 1; n <= 13; ++n)
        reading.PositionCard[n] = reading.DrawnCards[n];
    Set_table();
    Text1->clear();
    // Keyboard users land on the first tile of the new reading.
    if (tiles[1]->isVisible())
        tiles[1]->setFocus();
}

void Form99::Command20_Click()
{
    Clear_Table();
    Label23->show();
    Text1->clear();
    Text1->show();
    Label24->show();
    Command19->show();
    Command19->setText(qs(content::kShuffleCards));
    Picture23->show();
}

Form5 *Form99::ensureForm5()
{
    // A closed window waits hidden for its deferred deletion: start a new one.
    if (m_form5 && m_form5->isHidden())
        m_form5 = nullptr;
    if (!m_form5) {
        m_form5 = new Form5;
        Program::instance().registerWindow(m_form5);
        connect(m_form5, &Form5::pictureClicked, this, &Form99::Rotate);
    }
    m_form5->showAndRaise();
    return m_form5;
}

void Form99::openPosition(int position)
{
    if (position < 1 || position > 13)
        return;
    ensureForm5();
    reading.CurrentCard = reading.PositionCard[position];
    reading.CurrentOrientation = reading.PositionOrientation[position];
    Image1();
    Rhead1();
    CardSetup(position);
    Whatmean();
}

void Form99::CardSetup(int position)
{
    if (!m_form5)
        return;
    if (auto heading = reading::cardSetup(position, reading))
        m_form5->Text2->setText(qs(*heading));
}

void Form99::Image1()
{
    const std::string file = content::pictureFileName(reading.CurrentCard);
    if (!m_form5 || file.empty())
        return;
    // A missing or unreadable picture leaves the box as it was, without a message.
    m_form5->Picture5->loadPicture(QString::fromStdString(file));
    if (reading.CurrentOrientation == 2)
        Rotate();
    if (const content::CardEntry *card = content::cardEntry(reading.CurrentCard))
        m_form5->Picture5->setAccessibleDescription(
            qs(card->numberName) + ", " +
            qs(reading.CurrentOrientation == 2 ? content::kReversedWord : content::kUprightWord));
}

void Form99::Rhead1()
{
    const content::CardEntry *card = content::cardEntry(reading.CurrentCard);
    if (!m_form5 || !card)
        return;
    m_form5->Text3->setText(qs(card->numberName));
    m_form5->Text6->setText(qs(card->title));
    m_form5->Text4->setText(qs(card->positive));
    m_form5->Text7->setText(qs(card->reversed));
}

void Form99::Whatmean()
{
    if (!m_form5)
        return;
    if (auto text = reading::Whatmean(reading))
        m_form5->Text5->setText(qs(*text));
}

void Form99::Mean78()
{
    if (!m_form5)
        return;
    if (auto text = reading::Mean78(reading))
        m_form5->Text5->setText(qs(*text));
}

void Form99::Rotate()
{
    if (m_form5)
        m_form5->Rotate();
}

void Form99::Card_Lookup()
{
    reading.CurrentOrientation = 1;
    ensureForm5();
    Image1();
    Rhead1();
    m_form5->Text2->setText(qs(content::kGeneralHeading));
    Mean78();
}
