/*
 * Makes, tracks and closes the program's windows. The backdrop, the title screen and the main
 * window are made on first request, stored by id in a map of guarded pointers, and watched by this
 * object's event filter, so that a close from outside runs the exit sequence. Their signals lead
 * to the main window, the information and summary windows, minimising and exiting. Modeless
 * windows are looked up by id and made anew once closed. The exit sequence stops the music, closes
 * the windows in content::kExitOrder, restores the cursor and emits finished().
 */
#include "app/program.h"

#include "app/corvan1.h"
#include "app/form88.h"
#include "app/form99.h"
#include "app/infowindow.h"
#include "app/summarywindow.h"
#include "app/tile.h"
#include "content/catalogue.h"
#include "content/infowindows.h"
#include "platform/lineprinter.h"
#include "platform/windowkit.h"

#include <QEvent>

using content::WindowId;

namespace {
// One picture path per card in the data folder, so entry i - 1 holds card i, for cards 1 to
// kCardCount.
QStringList cardFiles(const DataFolder &data) {
    QStringList files;
    for (int card = 1; card <= content::kCardCount; ++card)
        files << data.filePath(QString::fromStdString(content::pictureFileName(card)));
    return files;
}
} // namespace

// Members start in the order the header declares them, so m_data is moved in before the cursor
// themes, the player and the card pictures read it, and the accessibility factories are installed
// before any window exists.
Program::Program(ModPlug &plugin, ClockRandom &random, ProgramCursor &cursor,
                 PrinterFactory printers, messagebox::Sink &messages, DataFolder data,
                 QObject *parent)
    : QObject(parent), m_printers(std::move(printers)), m_messages(messages),
      m_data(std::move(data)),
      m_accessible{PressAccessible<Corvan1, &Corvan1::click>::factory<QAccessible::Window>,
                   PressAccessible<Tile, &Tile::open>::factory<QAccessible::Button>},
      m_cursorThemes(cursor, m_data), m_music(plugin, m_data), m_session(random),
      m_cardPictures(cardFiles(m_data)) {}

Program::~Program() {
    // The player stops before the windows go, as in the exit sequence.
    m_music.OFF();
    // A window deleted elsewhere has left a null QPointer here, and deleting null does nothing.
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
}

void Program::registerWindow(content::WindowId id, QWidget *window) {
    // A second registration under the same id replaces the earlier pointer without deleting that
    // window.
    m_windows[id] = window;
}

QWidget *Program::window(content::WindowId id) const {
    // Null for an id never registered, and for a window since destroyed.
    return m_windows.value(id);
}

QWidget *Program::window(const QString &name) const {
    // The first match in the map's id order wins; entries whose window is gone are skipped.
    for (const QPointer<QWidget> &w : m_windows)
        if (w && w->objectName() == name)
            return w;
    return nullptr;
}

Form88 *Program::backdrop() {
    // The cast is also null if some other kind of widget sits under the id, and then a new
    // backdrop is made.
    auto *f = qobject_cast<Form88 *>(window(WindowId::Backdrop));
    if (!f) {
        f = new Form88;
        registerWindow(WindowId::Backdrop, f);
        connect(f, &Form88::activated, this, &Program::bringProgramToFront);
        f->installEventFilter(this);
        connect(f, &Form88::minimised, this, &Program::minimiseProgram);
    }
    return f;
}

QWidget *Program::frontWindow() const {
    // The main window wins when both it and the title screen are shown.
    for (const WindowId id : {WindowId::MainWindow, WindowId::TitleScreen}) {
        QWidget *w = window(id);
        if (w && !w->isHidden())
            return w;
    }
    return nullptr;
}

void Program::bringProgramToFront() {
    QWidget *front = frontWindow();
    if (!front)
        return;
    // The front window is raised first and the others after it, in exit order, so the last one
    // raised ends on top and is the one activated. The list always holds the front window, so
    // last() has an element.
    QWidgetList order{front};
    for (const WindowId id : content::kExitOrder) {
        QWidget *w = window(id);
        if (w && w != front && !w->isHidden() && w->isEnabled())
            order << w;
    }
    for (QWidget *w : order) {
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
    }
    order.last()->activateWindow();
}

Corvan1 *Program::showTitleScreen() {
    auto *title = qobject_cast<Corvan1 *>(window(WindowId::TitleScreen));
    if (title)
        return title;
    // A second call returns the existing title screen and does not run its load again.
    title = new Corvan1(m_music, *backdrop(), m_messages, m_data);
    registerWindow(WindowId::TitleScreen, title);
    connect(title, &Corvan1::leaving, this, &Program::showMainWindow);
    title->installEventFilter(this);
    title->Form_Load();
    return title;
}

Form99 *Program::showMainWindow() {
    auto *f = qobject_cast<Form99 *>(window(WindowId::MainWindow));
    if (!f) {
        f = new Form99(m_session, m_music, m_cursorThemes, m_cardPictures, m_printers, m_messages,
                       m_data, backdrop());
        registerWindow(WindowId::MainWindow, f);
        connect(f, &Form99::exitRequested, this, &Program::ExitProgram);
        f->installEventFilter(this);
        connect(f, &Form99::minimised, this, &Program::minimiseProgram);
        connect(f, &Form99::infoWindowRequested, this,
                qOverload<content::WindowId>(&Program::showInfoWindow));
        connect(f, &Form99::summaryRequested, this, &Program::showSummaryWindow);
        // A later card window replaces the earlier one under CardWindow.
        connect(f, &Form99::cardWindowOpened, this,
                [this](QWidget *w) { registerWindow(WindowId::CardWindow, w); });
        f->Form_Load();
    }
    // Runs on every call, so an existing main window is shown and centred again.
    f->showCentred();
    return f;
}

void Program::showInfoWindow(WindowId id) {
    const content::InfoWindowRecord *record = content::infoWindow(id);
    // An id with no record, or whose record has no fixed texts, shows nothing.
    if (record && record->fixedTexts)
        showModeless(id, [this, record] { return new InfoWindow(*record, backdrop()); });
}

void Program::showInfoWindow(const QString &name) {
    // An unknown name is ignored.
    if (const content::InfoWindowRecord *record = content::infoWindow(name.toStdString()))
        showInfoWindow(record->id);
}

void Program::showSummaryWindow() {
    if (m_session.isLaidOut())
        showModeless(WindowId::Summary,
                     [this] { return new SummaryWindow(m_session, backdrop()); });
}

void Program::showModeless(WindowId id, const std::function<QWidget *()> &make) {
    QWidget *w = window(id);
    if (w && !w->isVisible()) {
        // Closed and waiting for its deferred deletion: the next choice makes
        // the window anew.
        w->deleteLater();
        w = nullptr;
    }
    if (!w) {
        w = make();
        registerWindow(id, w);
        // Only a newly made window is centred; one brought forward keeps its place.
        centreOnScreen(w);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

// A close that the program did not start comes from the window manager (a
// close box, Alt+F4) or the compositor. The backdrop, the title screen and the
// main window have no close of their own: for them it means leaving, so it
// runs the exit sequence, as Quit does. The title screen closes itself once it
// has shown the main window.
bool Program::eventFilter(QObject *watched, QEvent *event) {
    // The program's own closes (m_exiting) pass through. So does the title screen's close once the
    // main window exists.
    if (event->type() == QEvent::Close && !m_exiting &&
        !(watched == window(WindowId::TitleScreen) && window(WindowId::MainWindow))) {
        // The window stays open; the exit sequence closes it with the others.
        event->ignore();
        // Queued: the window is still in the middle of its close.
        QMetaObject::invokeMethod(this, &Program::ExitProgram, Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Program::ExitProgram() {
    m_exiting = true; // the closes below are the program's own
    m_music.OFF();
    // Ids with no window, or whose window is gone, are skipped.
    for (const WindowId id : content::kExitOrder)
        if (QWidget *w = window(id))
            w->close();
    m_cursorThemes.SetNormalCursor();
    // Cleared so that a later close from outside is caught again.
    m_exiting = false;
    emit finished();
}

void Program::minimiseProgram() {
    Form88 *back = backdrop();
    // Only the backdrop's direct children that are top-level windows and visible are minimised;
    // then the backdrop itself.
    for (QWidget *w : back->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
    back->setWindowState(back->windowState() | Qt::WindowMinimized);
}
