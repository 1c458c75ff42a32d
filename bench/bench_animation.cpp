// A second floor for the CPU figures: the animations the program shows, done
// by plain Qt in a bare window with none of the program's code. What this
// costs is what Qt and the X connection need for those redraw rates alone.
//
//   bench_animation title   the title screen: a credits box whose text moves up
//                           10 twips every 10 ms, and two 171 x 132 animations
//                           stepping every 80 and 70 ms
//   bench_animation main    the main window: two 40 x 200 candles stepping every
//                           70 and 90 ms, and an eight-step cursor of 100 ms each
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

QList<QPixmap> frames(QSize size, int count) {
    QList<QPixmap> out;
    for (int i = 0; i < count; ++i) {
        QPixmap p(size);
        p.fill(Qt::black);
        QPainter painter(&p);
        painter.setBrush(QColor::fromHsv(i * 360 / count, 200, 220));
        painter.drawEllipse(QRect(QPoint(), size).adjusted(i % 5, i % 7, -(i % 3), -(i % 4)));
        out << p;
    }
    return out;
}

// A label showing one frame after another, every `ms` milliseconds.
void animate(QWidget *parent, QRect place, int count, int ms) {
    auto *label = new QLabel(parent);
    label->setGeometry(place);
    const QList<QPixmap> pictures = frames(place.size(), count);
    auto *timer = new QTimer(label);
    auto step = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, label, [=] {
        *step = (*step + 1) % pictures.size();
        label->setPixmap(pictures[*step]);
    });
    label->setPixmap(pictures[0]);
    timer->start(ms);
}

} // namespace

int main(int argc, char **argv) {
    // The same X setting as the program's.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const bool title = argc < 2 || std::strcmp(argv[1], "main") != 0;
    QWidget window;
    window.setWindowTitle("bare animation");
    window.setFixedSize(794, title ? 635 : 615);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);

    if (title) {
        animate(&window, QRect(120, 200, 171, 132), 36, 80);
        animate(&window, QRect(512, 200, 171, 132), 40, 70);
        // The credits: an opaque picture of text moved up 2/3 pixel per 10 ms.
        auto *box = new QWidget(&window);
        box->setGeometry(256, 456, 281, 81);
        QPixmap text(281, 400);
        text.fill(Qt::black);
        {
            QPainter p(&text);
            p.setPen(Qt::white);
            for (int y = 12; y < 400; y += 14)
                p.drawText(QRect(0, y - 12, 281, 14), Qt::AlignHCenter,
                           QStringLiteral("Credits line %1").arg(y));
        }
        auto *credits = new QLabel(box);
        credits->setPixmap(text);
        credits->setAutoFillBackground(true);
        credits->setGeometry(0, 81, 281, 400);
        auto *timer = new QTimer(credits);
        auto twips = std::make_shared<int>(81 * 15);
        QObject::connect(timer, &QTimer::timeout, credits, [=] {
            *twips = *twips > -400 * 15 ? *twips - 10 : 81 * 15;
            credits->move(0, *twips / 15);
        });
        timer->start(10);
    } else {
        animate(&window, QRect(80, 280, 40, 200), 16, 70);
        animate(&window, QRect(680, 280, 40, 200), 13, 90);
        QList<QCursor> arrows;
        for (const QPixmap &p : frames(QSize(32, 32), 8))
            arrows << QCursor(p, 0, 0);
        auto *timer = new QTimer(&window);
        auto step = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, &window, [&window, arrows, step] {
            *step = (*step + 1) % arrows.size();
            window.setCursor(arrows[*step]);
        });
        timer->start(100);
    }
    window.show();
    return app.exec();
}
