#include "app/form99.h"

#include "app/form5.h"
#include "app/form88.h"
#include "app/tile.h"
#include "content/catalogue.h"
#include "content/cursorthemes.h"
#include "content/datafiles.h"
#include "content/infowindows.h"
#include "content/spreads.h"
#include "content/tracks.h"
#include "content/uitext.h"
#include "media/cursorthemes.h"
#include "media/gifanimation.h"
#include "media/imagearray.h"
#include "media/musicplayer.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"
#include "print/printjob.h"
#include "reading/tablelayout.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {
PictureBox *decor(const char *name, QRect place, const char *resource, QWidget *parent) {
    auto *box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAccessibleName(qs(content::kDecorPictureName));
    box->setPicture(QImage(resource));
    return box;
}

// Tile and label names by position; the tile numbers skip 17.
constexpr int kTileNumbers[14] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22};

// Gives each entry of one menu that has no access key the first letter or
// digit of its caption that no entry of the menu took before it, a word's first
// letter rather than one inside a word. An entry whose letters are all taken
// shares its first letter: pressing it then steps through the entries that
// share it, and Enter runs the one reached.
void markAccessKeys(const QList<QAction *> &actions) {
    QSet<QChar> taken;
    for (const QAction *a : actions) {
        const QString text = a->text();
        const qsizetype at = text.indexOf('&');
        if (at >= 0 && at + 1 < text.size())
            taken.insert(text[at + 1].toLower());
    }
    for (QAction *a : actions) {
        QString text = a->text();
        if (a->isSeparator() || text.contains('&'))
            continue;
        qsizetype pick = -1;
        for (int pass = 0; pass < 3 && pick < 0; ++pass) {
            const bool wordStart = pass == 0, shared = pass == 2;
            for (qsizetype i = 0; i < text.size() && pick < 0; ++i) {
                const QChar c = text[i];
                if (c.isLetterOrNumber() && (shared || !taken.contains(c.toLower())) &&
                    (!wordStart || i == 0 || text[i - 1].isSpace()))
                    pick = i;
            }
        }
        if (pick < 0)
            continue;
        taken.insert(text[pick].toLower());
        a->setText(text.insert(pick, '&'));
    }
}

// What a screen reader and a tooltip say for a caption: no padding, no access key mark.
QString plainCaption(const QString &caption) {
    return QString(caption).remove('&').trimmed();
}

// The PDF a reading is proposed to be kept in: the spread's caption and today's
// date, in the user's Documents folder (or the home folder when there is none).
// Characters that a file name cannot hold on every system become blanks.
QString proposedPdfPath(const content::Spread &spread) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString caption = qs(spread.caption);
    caption.replace(QRegularExpression(R"([/\\:*?"<>|])"), " ");
    const QString name = qs(content::kPdfFileName)
                             .arg(caption.simplified(), QDate::currentDate().toString(Qt::ISODate));
    return QDir(folder).filePath(name);
}
} // namespace

Form99::Form99(reading::ReadingSession &session, MusicPlayer &music, CursorThemes &cursors,
               CardPictures &pictures, PrinterFactory printers, messagebox::Sink &messages,
               DataFolder data, QWidget *parent)
    : QMainWindow(parent, Form88::kChildFlags), m_session(session), m_music(music),
      m_cursors(cursors), m_pictures(pictures), m_printers(std::move(printers)),
      m_messages(messages), m_data(std::move(data)) {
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
    createTiles(table);
    createMenus();
    connectSession();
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

void Form99::createTiles(QWidget *table) {
    for (int n = 1; n <= content::kMaxPositions; ++n) {
        auto *tile = new Tile(n, QString("Picture%1").arg(kTileNumbers[n]),
                              QString("Label%1").arg(n), qs(content::kTileOrdinals[n - 1]), table);
        connect(tile, &Tile::opened, this, &Form99::openPosition);
        tiles[n] = tile;
    }
    // Tiles lie above the question panel; Tab visits them in position order.
    for (int n = 1; n <= content::kMaxPositions; ++n)
        tiles[n]->raise();
    for (int n = 1; n < content::kMaxPositions; ++n)
        setTabOrder(tiles[n], tiles[n + 1]);
}

void Form99::createMenus() {
    m_deckGroup = new QActionGroup(this);
    m_spreadGroup = new QActionGroup(this);
    m_trackGroup = new QActionGroup(this);
    m_musicGroup = new QActionGroup(this);

    const auto rows = content::mainMenu();
    std::array<QMenu *, 4> menus{}; // the open menu at each level
    for (size_t i = 0; i < rows.size(); ++i) {
        const content::MenuRow &row = rows[i];
        QMenu *parentMenu = row.level > 0 ? menus[row.level - 1] : nullptr;
        if (row.command == content::MenuCommand::Spreads) {
            addSpreadItems(parentMenu);
            continue;
        }
        if (row.command == content::MenuCommand::Tracks) {
            addTrackItems(parentMenu);
            continue;
        }
        if (row.command == content::MenuCommand::InfoWindows) {
            addInfoItems(parentMenu, menus[0]->objectName());
            continue;
        }
        if (row.command == content::MenuCommand::CursorThemes) {
            for (int theme = 0; theme < int(content::cursorThemes().size()); ++theme) {
                const content::CursorTheme &t = content::cursorThemes()[theme];
                connect(addItem(parentMenu, qs(t.menuName), qs(t.caption)), &QAction::triggered,
                        this, [this, theme] { m_cursors.setTheme(theme); });
            }
            continue;
        }
        const QString name = qs(row.name);
        const QString caption = qs(row.caption);
        if (row.command == content::MenuCommand::Submenu) {
            QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setToolTip(plainCaption(caption));
            menus[row.level] = menu;
            continue;
        }
        QAction *act = addItem(parentMenu, name, caption, row.keys);
        connectCommand(act, row.command, row.arg);
    }
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        markAccessKeys(menu->actions());
    syncDeckChecks();
    syncReversalsCheck();
    syncSpreadChecks();
    syncMusicChecks();
}

QAction *Form99::addItem(QMenu *menu, const QString &name, const QString &caption,
                         std::string_view keys) {
    QAction *act = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    act->setObjectName(name);
    if (!keys.empty()) {
        act->setShortcut(QKeySequence(qs(keys)));
        // The keys work from the card and information windows as well.
        act->setShortcutContext(Qt::ApplicationShortcut);
    }
    // The screen reader hears the caption without its padding blanks.
    act->setToolTip(plainCaption(caption));
    return act;
}

void Form99::addSpreadItems(QMenu *menu) {
    std::vector<const content::Spread *> order;
    for (const content::Spread &s : m_session.spreads())
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](auto *a, auto *b) { return a->menuPlace < b->menuPlace; });
    for (const content::Spread *s : order) {
        QAction *act = addItem(menu, qs(s->menuName), qs(s->caption));
        act->setCheckable(true);
        act->setData(s->code);
        m_spreadGroup->addAction(act);
        const int code = s->code;
        connect(act, &QAction::triggered, this, [this, code] {
            // While a reading lies on the table the spread cannot change: the
            // refused click must not leave its own check mark behind.
            if (!m_session.chooseSpread(code))
                syncSpreadChecks();
        });
    }
}

void Form99::addInfoItems(QMenu *menu, const QString &topLevelMenu) {
    for (const content::InfoWindowRecord &w : content::infoWindows()) {
        if (qs(w.menu) != topLevelMenu)
            continue;
        QAction *act = addItem(menu, qs(w.menuName), qs(w.caption), w.keys);
        connect(act, &QAction::triggered, this,
                [this, name = qs(w.name)] { emit infoWindowRequested(name); });
    }
}

void Form99::addTrackItems(QMenu *menu) {
    const auto tracks = content::tracks();
    for (int row = 0; row < int(tracks.size()); ++row) {
        QAction *act = addItem(menu, qs(tracks[row].menuName), qs(tracks[row].caption));
        act->setCheckable(true);
        act->setData(row);
        m_trackGroup->addAction(act);
        connect(act, &QAction::triggered, this, [this, row] { m_music.trackClick(row); });
    }
}

void Form99::connectCommand(QAction *act, content::MenuCommand command, int arg) {
    using content::MenuCommand;
    auto on = [this, act](auto slot) { connect(act, &QAction::triggered, this, slot); };
    auto checkable = [act](QActionGroup *group) {
        act->setCheckable(true);
        group->addAction(act);
    };
    switch (command) {
    case MenuCommand::Submenu:
    case MenuCommand::Spreads:
    case MenuCommand::Tracks:
    case MenuCommand::CursorThemes:
    case MenuCommand::InfoWindows:
        break;
    case MenuCommand::Exit:
    case MenuCommand::Quit:
        on([this] { emit exitRequested(); });
        break;
    case MenuCommand::MajorArcana:
    case MenuCommand::FullDeck: {
        const Deck deck = command == MenuCommand::MajorArcana ? Deck::MajorArcana : Deck::FullDeck;
        checkable(m_deckGroup);
        act->setData(int(deck));
        on([this, deck] { m_session.setDeck(deck); });
        break;
    }
    case MenuCommand::Reversals:
        act->setCheckable(true);
        m_reversals = act;
        connect(act, &QAction::toggled, this, [this](bool on) { m_session.setReversals(on); });
        break;
    case MenuCommand::ReadingSummary:
        m_summary = act;
        act->setEnabled(m_session.isLaidOut());
        on([this] { emit summaryRequested(); });
        break;
    case MenuCommand::LookUpCard:
        on([this, arg] { Card_Lookup(arg); });
        break;
    case MenuCommand::MusicOn:
        checkable(m_musicGroup);
        act->setData(true);
        on([this] { m_music.Music_ON_Click(); });
        break;
    case MenuCommand::MusicOff:
        checkable(m_musicGroup);
        act->setData(false);
        on([this] { m_music.Music_OFF_Click(); });
        break;
    case MenuCommand::PrintReading:
        on([this] { Print_Reading(); });
        break;
    case MenuCommand::PrintReadingToPdf:
        on([this] { Print_Reading_PDF(); });
        break;
    case MenuCommand::CopyReading:
        // The question box keeps Ctrl+C for its own selection while it has focus.
        act->setShortcut(QKeySequence::Copy);
        on([this] { Copy_Reading(); });
        break;
    }
}

void Form99::connectSession() {
    connect(&m_session, &reading::ReadingSession::deckChanged, this, &Form99::syncDeckChecks);
    connect(&m_session, &reading::ReadingSession::reversalsChanged, this,
            &Form99::syncReversalsCheck);
    connect(&m_session, &reading::ReadingSession::spreadChanged, this, &Form99::syncSpreadChecks);
    connect(&m_session, &reading::ReadingSession::laidOutChanged, this, &Form99::readingLaidOut);
    connect(&m_session, &reading::ReadingSession::dealt, this, &Form99::readingDealt);
    connect(&m_music, &MusicPlayer::checkMarksChanged, this, &Form99::syncMusicChecks);
    connect(&m_pictures, &CardPictures::pictureRead, this, &Form99::ownPictureRead);
    connect(&m_pictures, &CardPictures::problemFound, this, &Form99::showDeckProblem);
}

QAction *Form99::action(const QString &name) const {
    return menuBar()->findChild<QAction *>(name, Qt::FindChildrenRecursively);
}

void Form99::syncDeckChecks() {
    for (QAction *a : m_deckGroup->actions())
        a->setChecked(a->data().toInt() == int(m_session.deck()));
}

void Form99::syncReversalsCheck() {
    if (m_reversals)
        m_reversals->setChecked(m_session.reversals());
}

void Form99::syncSpreadChecks() {
    for (QAction *a : m_spreadGroup->actions())
        a->setChecked(a->data().toInt() == m_session.spread().code);
}

void Form99::syncMusicChecks() {
    // Tracks and the music switch start with nothing checked: an exclusive
    // group cannot clear its last check, so it is opened for the update.
    for (QActionGroup *g : {m_trackGroup, m_musicGroup})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *a : m_trackGroup->actions())
        a->setChecked(m_music.isTrackChecked(a->data().toInt()));
    for (QAction *a : m_musicGroup->actions())
        a->setChecked(a->data().toBool() ? m_music.isMusicOnChecked()
                                         : m_music.isMusicOffChecked());
    for (QActionGroup *g : {m_trackGroup, m_musicGroup})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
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

// The arrow keys move the focus from a tile to the next one that way on the table.
void Form99::keyPressEvent(QKeyEvent *event) {
    static constexpr struct {
        int key;
        QPoint direction;
    } kArrows[] = {{Qt::Key_Left, {-1, 0}},
                   {Qt::Key_Right, {1, 0}},
                   {Qt::Key_Up, {0, -1}},
                   {Qt::Key_Down, {0, 1}}};
    const auto *tile = qobject_cast<Tile *>(focusWidget());
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    for (const auto &arrow : kArrows) {
        if (!tile || event->key() != arrow.key || modifiers != Qt::NoModifier)
            continue;
        std::vector<Tile *> shown;
        std::vector<QPoint> places;
        for (int n = 1; n <= content::kMaxPositions; ++n) {
            if (tiles[n]->isVisible()) {
                shown.push_back(tiles[n]);
                places.push_back(tiles[n]->geometry().center());
            }
        }
        const auto from = std::find(shown.begin(), shown.end(), tile) - shown.begin();
        if (from < qsizetype(shown.size())) {
            const int to = tablelayout::placeTowards(places, int(from), arrow.direction);
            if (to >= 0)
                shown[size_t(to)]->setFocus(Qt::TabFocusReason);
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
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
    syncDeckChecks();
    syncReversalsCheck();
    syncSpreadChecks();
}

void Form99::Set_table() {
    for (int n = 1; n <= content::kMaxPositions; ++n)
        tiles[n]->hide();
    Label23->hide();
    Label24->hide();
    Text1->hide();
    const content::Spread &s = m_session.spread();
    const int positions = s.positions();
    for (int n = 1; n <= positions; ++n) {
        const content::TablePlace &p = s.places[n - 1];
        tiles[n]->move(tablelayout::toPixels(p.x, p.y));
        tiles[n]->show();
    }
    Command19->hide();
    Command20->show();
    m_buttonsSwapped.start();
}

void Form99::Clear_Table() {
    for (int n = 1; n <= content::kMaxPositions; ++n)
        tiles[n]->hide();
    Command20->setAutoDefault(true);
    Command20->hide();
    Command19->show();
    m_buttonsSwapped.start();
}

void Form99::Command19_Click() {
    Picture23->hide();
    m_session.deal();
}

void Form99::readingDealt() {
    Set_table();
    Text1->clear();
    // Keyboard users land on the first tile of the new reading.
    if (tiles[1]->isVisible())
        tiles[1]->setFocus(Qt::TabFocusReason);
}

void Form99::Command20_Click() {
    m_session.endReading();
}

void Form99::readingLaidOut(bool laidOut) {
    if (m_summary)
        m_summary->setEnabled(laidOut);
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
}

Form5 *Form99::ensureForm5() {
    // A closed window waits hidden for its deferred deletion: start a new one.
    if (m_form5 && m_form5->isHidden())
        m_form5 = nullptr;
    if (!m_form5) {
        // One of the program's windows, like this one: the backdrop's child.
        m_form5 = new Form5(parentWidget());
        connect(m_form5, &Form5::pictureClicked, this, &Form99::Rotate);
        connect(m_form5, &Form5::movedTo, this,
                [this](QPoint place) { m_cardWindowPlace = place; });
        emit cardWindowOpened(m_form5);
    }
    m_form5->showAndRaise(m_cardWindowPlace);
    return m_form5;
}

void Form99::openPosition(int position) {
    const reading::CardView view = m_session.openPosition(position);
    if (view.card != 0)
        showCard(view);
}

void Form99::Card_Lookup(int card) {
    const reading::CardView view = m_session.lookUp(card);
    if (view.card != 0)
        showCard(view);
}

void Form99::showCard(const reading::CardView &view) {
    ensureForm5();
    Image1(view);
    Rhead1(view);
    CardSetup(view);
    Whatmean(view);
    m_form5->describePicture();
}

void Form99::Image1(const reading::CardView &view) {
    m_pendingCard = 0;
    drawPicture(view.card, view.reversed);
}

void Form99::Rhead1(const reading::CardView &view) {
    m_form5->showEntry(view);
}

void Form99::CardSetup(const reading::CardView &view) {
    m_form5->showHeading(view);
}

// When no text applies (a Minor Arcana card read with the 22-card deck) the box
// is emptied rather than left showing the previous card's text.
void Form99::Whatmean(const reading::CardView &view) {
    m_form5->showInterpretation(view);
}

// A built-in picture is read at once; a missing or unreadable one leaves the
// box as it was, without a message. The user's own picture is read in the
// background the first time: the box stays empty until it is in, so no other
// card's picture shows under this card's name, and a picture that cannot be
// read gives way to the built-in one.
void Form99::drawPicture(int card, bool turned) {
    PictureBox *box = m_form5->Picture5;
    if (m_pictures.isOwn(card)) {
        const CardPictures::Picture own = m_pictures.ownPicture(card, box->pixelSize());
        if (own.state == CardPictures::State::Pending) {
            box->clear();
            m_pendingCard = card;
            m_pendingTurned = turned;
            return;
        }
        if (own.state == CardPictures::State::Ready)
            box->setPicture(own.image);
        else if (!box->loadPicture(m_pictures.builtInPath(card)))
            box->clear();
    } else {
        box->loadPicture(m_pictures.path(card));
    }
    if (turned)
        m_form5->Rotate();
}

void Form99::ownPictureRead(int card) {
    if (card != m_pendingCard || !m_form5 || m_form5->isHidden())
        return;
    m_pendingCard = 0;
    drawPicture(card, m_pendingTurned);
    m_form5->describePicture();
}

void Form99::Rotate() {
    // A picture still being read is drawn turned the other way when it comes.
    m_pendingTurned = !m_pendingTurned;
    if (m_form5)
        m_form5->Rotate();
}

// A print job that cannot start or fails says so; the job itself still stops
// at the first error and prints nothing more.
void Form99::Print_Reading() {
    std::unique_ptr<LinePrinter> printer = m_printers ? m_printers() : nullptr;
    if (!printer) {
        warn(qs(content::kNoPrinter));
        return;
    }
    if (!print::PSetup(m_session, *printer))
        warn(qs(content::kPrintFailed));
}

void Form99::Print_Reading_PDF() {
    QFileDialog dialog(this, qs(content::kPdfDialogTitle), proposedPdfPath(m_session.spread()),
                       qs(content::kPdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qs(content::kPdfSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    PdfLinePrinter pdf(path, localePaper());
    if (print::PSetup(m_session, pdf))
        return;
    if (pdf.failure() == PdfLinePrinter::Failure::CannotCreate)
        warn(qs(content::kPdfCannotCreate)
                 .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), pdf.errorString()));
    else
        warn(qs(content::kPdfCannotWrite).arg(QDir::toNativeSeparators(path), pdf.errorString()));
}

void Form99::warn(const QString &text) {
    m_messages.show(this, {QCoreApplication::applicationName(), text, messagebox::Icon::Warning});
}

void Form99::Copy_Reading() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(print::readingText(m_session)));
}
