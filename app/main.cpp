#include "app/corvan1.h"
#include "app/program.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velwyn");
    QApplication::setWindowIcon(QIcon(":/decor/icon.png"));
    auto *title = new Corvan1;
    Program::instance().registerWindow(title);
    title->Form_Load();
    const int status = app.exec();
    // Windows without a parent that are never closed for good (the backdrop
    // Form88, the hidden Form1, the main window) go before the application.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    return status;
}
