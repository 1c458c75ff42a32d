/*
 * Builds the main menu bar from the rows of content::mainMenu and wires each entry to the reading
 * session, the music player or one of the signals the main window handles. Some rows stand for
 * whole generated groups: spreads, tracks, information windows and cursor themes. Other rows are
 * submenus or single commands. Once every menu exists, each menu's entries get their access keys.
 * Check marks are never left to the clicks alone: the sync methods copy the deck, reversals,
 * spread and music state from the session and the player whenever they report a change.
 */
#include "app/mainmenu.h"

#include "app/accesskeys.h"
#include "content/cursorthemes.h"
#include "content/infowindows.h"
#include "content/menus.h"
#include "content/spreads.h"
#include "content/tracks.h"
#include "media/musicplayer.h"
#include "platform/windowkit.h"
#include "reading/readingsession.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <vector>

namespace {
// What a screen reader and a tooltip say for a caption: no padding, no access key mark.
QString plainCaption(const QString &caption) {
    return QString(caption).remove('&').trimmed();
}

// Gives the entries of one menu their access keys.
void markAccessKeys(const QList<QAction *> &actions) {
    // Separators keep their place as empty captions, so the caption at each index belongs to the
    // action at the same index.
    QStringList captions;
    for (const QAction *a : actions)
        captions << (a->isSeparator() ? QString() : a->text());
    const QStringList marked = withAccessKeys(captions);
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (!actions[i]->isSeparator())
            actions[i]->setText(marked[i]);
}
} // namespace

MainMenu::MainMenu(QMenuBar *bar, reading::ReadingSession &session, MusicPlayer &music,
                   QObject *parent)
    : QObject(parent), m_bar(bar), m_session(session), m_music(music),
      m_deckGroup(new QActionGroup(this)), m_spreadGroup(new QActionGroup(this)),
      m_trackGroup(new QActionGroup(this)), m_musicGroup(new QActionGroup(this)) {
    using content::MenuCommand;
    const auto rows = content::mainMenu();
    // The last submenu opened at each level. A row at level n goes into the menu held for level
    // n-1, and a level-0 row goes straight onto the bar.
    std::array<QMenu *, 4> menus{}; // the open menu at each level
    for (const content::MenuRow &row : rows) {
        QMenu *parentMenu = row.level > 0 ? menus[size_t(row.level - 1)] : nullptr;
        switch (row.command) {
        case MenuCommand::Spreads:
            addSpreadItems(parentMenu);
            continue;
        case MenuCommand::Tracks:
            addTrackItems(parentMenu);
            continue;
        case MenuCommand::InfoWindows:
            // Each information window is filed by the object name of the top-level menu it belongs
            // to. Only the windows whose record names the top-level menu now open are added here.
            addInfoItems(parentMenu, menus[0]->objectName());
            continue;
        case MenuCommand::CursorThemes:
            addCursorThemeItems(parentMenu);
            continue;
        case MenuCommand::Submenu: {
            const QString caption = qs(row.caption);
            QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : m_bar->addMenu(caption);
            menu->setObjectName(qs(row.name));
            menu->menuAction()->setObjectName(qs(row.name));
            menu->menuAction()->setToolTip(plainCaption(caption));
            menus[size_t(row.level)] = menu;
            continue;
        }
        // Every other command becomes a plain entry, and addCommand gives it its behaviour.
        default:
            addCommand(addItem(parentMenu, qs(row.name), qs(row.caption), row.keys),
                       int(row.command), row.arg);
        }
    }
    // Access keys are chosen only after every entry exists, because an entry's key is picked among
    // all its siblings in the same menu.
    for (QMenu *menu : m_bar->findChildren<QMenu *>())
        markAccessKeys(menu->actions());

    connect(&m_session, &reading::ReadingSession::deckChanged, this, &MainMenu::syncDeckChecks);
    connect(&m_session, &reading::ReadingSession::reversalsChanged, this,
            &MainMenu::syncReversalsCheck);
    connect(&m_session, &reading::ReadingSession::spreadChanged, this, &MainMenu::syncSpreadChecks);
    // The summary entry can be used only while a reading lies on the table.
    connect(&m_session, &reading::ReadingSession::laidOutChanged, this, [this](bool laidOut) {
        if (m_summary)
            m_summary->setEnabled(laidOut);
    });
    connect(&m_music, &MusicPlayer::checkMarksChanged, this, &MainMenu::syncMusicChecks);
    // Sets the check marks from the current state, before any change signal has arrived.
    syncChecks();
}

QAction *MainMenu::action(const QString &name) const {
    // The search runs through every menu by object name and returns null when no entry has that
    // name.
    return m_bar->findChild<QAction *>(name, Qt::FindChildrenRecursively);
}

QAction *MainMenu::addItem(QMenu *menu, const QString &name, const QString &caption,
                           std::string_view keys) {
    QAction *act = menu ? menu->addAction(caption) : m_bar->addAction(caption);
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

void MainMenu::addSpreadItems(QMenu *menu) {
    std::vector<const content::Spread *> order;
    for (const content::Spread &s : m_session.spreads())
        order.push_back(&s);
    // A stable sort keeps the session's order among spreads with the same menuPlace. For example,
    // spreads A(2), B(1), C(2) are listed as B, A, C.
    std::stable_sort(order.begin(), order.end(),
                     [](auto *a, auto *b) { return a->menuPlace < b->menuPlace; });
    for (const content::Spread *s : order) {
        QAction *act = addItem(menu, qs(s->menuName), qs(s->caption));
        act->setCheckable(true);
        // The spread's code is stored on the entry, where syncSpreadChecks compares it with the
        // current spread.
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

void MainMenu::addInfoItems(QMenu *menu, const QString &topLevelMenu) {
    for (const content::InfoWindowRecord &w : content::infoWindows()) {
        if (qs(w.menu) != topLevelMenu)
            continue;
        QAction *act = addItem(menu, qs(w.menuName), qs(w.caption), w.keys);
        connect(act, &QAction::triggered, this, [this, id = w.id] { emit infoWindowChosen(id); });
    }
}

void MainMenu::addTrackItems(QMenu *menu) {
    for (const content::Track &t : content::tracks()) {
        QAction *act = addItem(menu, qs(t.id), qs(t.caption));
        act->setCheckable(true);
        m_trackGroup->addAction(act);
        connect(act, &QAction::triggered, this, [this, id = t.id] { m_music.trackClick(id); });
    }
}

void MainMenu::addCursorThemeItems(QMenu *menu) {
    for (const content::CursorTheme &t : content::cursorThemes())
        connect(addItem(menu, qs(t.id), qs(t.caption)), &QAction::triggered, this,
                [this, id = t.id] { emit cursorThemeChosen(id); });
}

void MainMenu::addCommand(QAction *act, int commandValue, int arg) {
    using content::MenuCommand;
    // The command arrives as an int and is turned back into the enum here.
    const auto command = MenuCommand(commandValue);
    auto on = [this, act](auto slot) { connect(act, &QAction::triggered, this, slot); };
    auto checkable = [act](QActionGroup *group) {
        act->setCheckable(true);
        group->addAction(act);
    };
    switch (command) {
    // The group and submenu commands are handled in the constructor before this point, so they get
    // no behaviour here.
    case MenuCommand::Submenu:
    case MenuCommand::Spreads:
    case MenuCommand::Tracks:
    case MenuCommand::CursorThemes:
    case MenuCommand::InfoWindows:
        break;
    case MenuCommand::Exit:
    case MenuCommand::Quit:
        on([this] { emit exitChosen(); });
        break;
    case MenuCommand::MajorArcana:
    case MenuCommand::FullDeck: {
        const Deck deck = command == MenuCommand::MajorArcana ? Deck::MajorArcana : Deck::FullDeck;
        checkable(m_deckGroup);
        // The deck is stored as an int, which syncDeckChecks compares with the session's deck.
        act->setData(int(deck));
        on([this, deck] { m_session.setDeck(deck); });
        break;
    }
    case MenuCommand::Reversals:
        act->setCheckable(true);
        m_reversals = act;
        // The toggled signal also fires when syncReversalsCheck sets the mark from code, so a sync
        // hands the session back the value it already holds.
        connect(act, &QAction::toggled, this, [this](bool on) { m_session.setReversals(on); });
        break;
    case MenuCommand::ReadingSummary:
        m_summary = act;
        act->setEnabled(m_session.isLaidOut());
        on([this] { emit summaryChosen(); });
        break;
    case MenuCommand::LookUpCard:
        on([this, arg] { emit cardChosen(arg); });
        break;
    case MenuCommand::MusicOn:
        checkable(m_musicGroup);
        // The stored true or false tells syncMusicChecks which of the player's two flags this
        // entry shows.
        act->setData(true);
        on([this] { m_music.Music_ON_Click(); });
        break;
    case MenuCommand::MusicOff:
        checkable(m_musicGroup);
        act->setData(false);
        on([this] { m_music.Music_OFF_Click(); });
        break;
    case MenuCommand::PrintReading:
        on([this] { emit printChosen(); });
        break;
    case MenuCommand::SaveReading:
        on([this] { emit saveChosen(); });
        break;
    case MenuCommand::CopyReading:
        // The question box keeps Ctrl+C for its own selection while it has focus.
        act->setShortcut(QKeySequence::Copy);
        on([this] { emit copyChosen(); });
        break;
    }
}

void MainMenu::syncChecks() {
    // Each of the four groups is synced from its own source.
    syncDeckChecks();
    syncReversalsCheck();
    syncSpreadChecks();
    syncMusicChecks();
}

void MainMenu::syncDeckChecks() {
    for (QAction *a : m_deckGroup->actions())
        a->setChecked(a->data().toInt() == int(m_session.deck()));
}

void MainMenu::syncReversalsCheck() {
    if (m_reversals)
        m_reversals->setChecked(m_session.reversals());
}

void MainMenu::syncSpreadChecks() {
    for (QAction *a : m_spreadGroup->actions())
        a->setChecked(a->data().toInt() == m_session.spread().code);
}

void MainMenu::syncMusicChecks() {
    // Tracks and the music switch start with nothing checked: an exclusive
    // group cannot clear its last check, so it is opened for the update.
    for (QActionGroup *g : {m_trackGroup, m_musicGroup})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // Each track entry's object name is the track's id, and the player is asked whether that id is
    // checked.
    for (QAction *a : m_trackGroup->actions())
        a->setChecked(m_music.isTrackChecked(a->objectName().toStdString()));
    for (QAction *a : m_musicGroup->actions())
        a->setChecked(a->data().toBool() ? m_music.isMusicOnChecked()
                                         : m_music.isMusicOffChecked());
    // ExclusiveOptional leaves at most one entry checked per group but still allows none to be
    // checked, so a state with nothing checked stays valid after the update.
    for (QActionGroup *g : {m_trackGroup, m_musicGroup})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}
