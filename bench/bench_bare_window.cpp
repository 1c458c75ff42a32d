// The floor for start-up time and memory: a bare Qt 6 window of the title
// screen's size (black, with one red bold label), shown as soon as the
// application object exists.
//
//   bench_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? QString(argv[1]).toInt() : 794;
    const int height = argc > 2 ? QString(argv[2]).toInt() : 635;
    QWidget window;
    window.setWindowTitle("bare window");
    window.setFixedSize(width, height);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::red);
    window.setPalette(pal);
    auto *label = new QLabel("bare window", &window);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->move(width / 3, height / 6);
    window.show();
    return app.exec();
}
