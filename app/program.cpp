#include "app/program.h"

#include "app/corvan1.h"
#include "app/form88.h"
#include "media/ctest.h"
#include "media/titlemusic.h"
#include "app/form99.h"
#include "content/catalogue.h"
#include "platform/clockrandom.h"

#include <QCoreApplication>

Program &Program::instance()
{
    static Program program;
    return program;
}

Program::Program() : m_random(std::make_unique<SystemClockRandom>())
{
    QStringList cardFiles;
    for (int card = 1; card <= content::kCardCount; ++card)
        cardFiles << QString::fromStdString(content::pictureFileName(card));
    m_cardPictures = CardPictures(cardFiles);
    endProgram = [] { QCoreApplication::exit(0); };
    musicOff = [] { Corvan1::music().OFF(); };
    normalCursor = [] { CTest::SetNormalCursor(); };
}

void Program::setRandom(std::unique_ptr<ClockRandom> r) { m_random = std::move(r); }

void Program::registerWindow(QWidget *window) { m_windows[window->objectName()] = window; }

QWidget *Program::window(const QString &name) const { return m_windows.value(name); }

const QStringList &Program::exitOrder()
{
    static const QStringList order = {"FAQ",   "Form1", "Form19", "Form2", "Form21", "Form5",
                                      "Form99", "GD2",  "GD4",    "RHelp", "Corvan1"};
    return order;
}

Form88 *Program::backdrop()
{
    auto *f = qobject_cast<Form88 *>(window("Form88"));
    if (!f) {
        f = new Form88;
        registerWindow(f);
    }
    return f;
}

QWidget *Program::form1()
{
    QWidget *f = window("Form1");
    if (!f) {
        f = new QWidget(nullptr, Qt::Window);
        f->setObjectName("Form1");
        f->setAttribute(Qt::WA_DontShowOnScreen);
        registerWindow(f);
    }
    return f;
}

Form99 *Program::showMainWindow()
{
    auto *f = qobject_cast<Form99 *>(window("Form99"));
    if (!f) {
        f = new Form99;
        registerWindow(f);
        f->Form_Load();
    }
    f->showCentred();
    return f;
}

void Program::ExitProgram()
{
    if (musicOff)
        musicOff();
    lastExitClosed.clear();
    for (const QString &name : exitOrder()) {
        QWidget *w = window(name);
        if (!w)
            continue;
        lastExitClosed << name;
        w->close();
    }
    if (normalCursor)
        normalCursor();
    endProgram();
}
