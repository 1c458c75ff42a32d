#include "app/corvan1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velwyn");
    auto *title = new Corvan1;
    title->start();
    return app.exec();
}
