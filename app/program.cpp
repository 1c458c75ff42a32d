#include "app/program.h"

#include "app/corvan1.h"
#include "app/form88.h"
#include "app/form99.h"
#include "app/infowindow.h"
#include "app/summarywindow.h"
#include "app/tile.h"
#include "content/catalogue.h"
#include "platform/lineprinter.h"
#include "platform/windowkit.h"

#include <QEvent>

namespace {
QStringList cardFiles(const DataFolder &data) {
    QStringList files;
    for (int card = 1; card <= content::kCardCount; ++card)
        files << data.filePath(QString::fromStdString(content::pictureFileName(card)));
    return files;
}
} // namespace

Program::Program(ModPlug &plugin, ClockRandom &random, ProgramCursor &cursor,
                 PrinterFactory printers, messagebox::Sink &messages, DataFolder data,
                 QObject *parent)
    : QObject(parent), m_printers(std::move(printers)), m_messages(messages),
      m_data(std::move(data)),
      m_accessible{PressAccessible<Corvan1, &Corvan1::click>::factory<QAccessible::Window>,
                   PressAccessible<Tile, &Tile::open>::factory<QAccessible::Button>},
      m_cursorThemes(cursor, m_data),
      m_music(
          plugin, [this] { return static_cast<std::intptr_t>(form1()->winId()); }, m_data),
      m_session(random), m_cardPictures(cardFiles(m_data)) {}

Program::~Program() {
    // The player stops before the windows go, as in the exit sequence.
    m_music.OFF();
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
}

void Program::registerWindow(QWidget *window) {
    m_windows[window->objectName()] = window;
}

QWidget *Program::window(const QString &name) const {
    return m_windows.value(name);
}

QStringList Program::exitOrder() const {
    QStringList order;
    for (const QString &name : m_windows.keys())
        if (name != QLatin1String("Form88") && name != QLatin1String("Corvan1"))
            order << name;
    return order << QStringLiteral("Corvan1");
}

Form88 *Program::backdrop() {
    auto *f = qobject_cast<Form88 *>(window("Form88"));
    if (!f) {
        f = new Form88;
        registerWindow(f);
        connect(f, &Form88::activated, this, &Program::bringProgramToFront);
        f->installEventFilter(this);
        connect(f, &Form88::minimised, this, &Program::minimiseProgram);
    }
    return f;
}

QWidget *Program::frontWindow() const {
    for (const char *name : {"Form99", "Corvan1"}) {
        QWidget *w = window(name);
        if (w && !w->isHidden())
            return w;
    }
    return nullptr;
}

void Program::bringProgramToFront() {
    QWidget *front = frontWindow();
    if (!front)
        return;
    QWidgetList order{front};
    for (const QString &name : exitOrder()) {
        QWidget *w = window(name);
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

QWidget *Program::form1() {
    QWidget *f = window("Form1");
    if (!f) {
        f = new QWidget(nullptr, Qt::Window);
        f->setObjectName("Form1");
        f->setAttribute(Qt::WA_DontShowOnScreen);
        registerWindow(f);
    }
    return f;
}

Corvan1 *Program::showTitleScreen() {
    auto *title = qobject_cast<Corvan1 *>(window("Corvan1"));
    if (title)
        return title;
    title = new Corvan1(m_music, *backdrop(), m_messages, m_data);
    registerWindow(title);
    connect(title, &Corvan1::leaving, this, &Program::showMainWindow);
    title->installEventFilter(this);
    title->Form_Load();
    return title;
}

Form99 *Program::showMainWindow() {
    auto *f = qobject_cast<Form99 *>(window("Form99"));
    if (!f) {
        f = new Form99(m_session, m_music, m_cursorThemes, m_cardPictures, m_printers, m_messages,
                       m_data, backdrop());
        registerWindow(f);
        connect(f, &Form99::exitRequested, this, &Program::ExitProgram);
        f->installEventFilter(this);
        connect(f, &Form99::minimised, this, &Program::minimiseProgram);
        connect(f, &Form99::infoWindowRequested, this, &Program::showInfoWindow);
        connect(f, &Form99::summaryRequested, this, &Program::showSummaryWindow);
        connect(f, &Form99::cardWindowOpened, this, &Program::registerWindow);
        f->Form_Load();
    }
    f->showCentred();
    return f;
}

void Program::showInfoWindow(const QString &name) {
    if (InfoWindow::isInfoWindow(name))
        showModeless(name, [this, name] { return new InfoWindow(name, backdrop()); });
}

void Program::showSummaryWindow() {
    if (m_session.isLaidOut())
        showModeless("Summary", [this] { return new SummaryWindow(m_session, backdrop()); });
}

void Program::showModeless(const QString &name, const std::function<QWidget *()> &make) {
    QWidget *w = window(name);
    if (w && !w->isVisible()) {
        // Closed and waiting for its deferred deletion: the next choice makes
        // the window anew.
        w->deleteLater();
        w = nullptr;
    }
    if (!w) {
        w = make();
        registerWindow(w);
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
    if (event->type() == QEvent::Close && !m_exiting &&
        !(watched == window("Corvan1") && window("Form99"))) {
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
    for (const QString &name : exitOrder()) {
        QWidget *w = window(name);
        if (!w)
            continue;
        w->close();
    }
    m_cursorThemes.SetNormalCursor();
    m_exiting = false;
    emit finished();
}

void Program::minimiseProgram() {
    Form88 *back = backdrop();
    for (QWidget *w : back->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
    back->setWindowState(back->windowState() | Qt::WindowMinimized);
}
