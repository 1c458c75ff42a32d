#include "app/corvan1.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velwyn");
    QApplication::setWindowIcon(QIcon(":/decor/icon.png"));
    auto *title = new Corvan1;
    Program::instance().registerWindow(title);
    title->Form_Load();
    return app.exec();
}
