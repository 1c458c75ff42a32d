#include "platform/cachedtextlabel.h"
#include "platform/firstpaint.h"

#include <QPointer>
#include <QtTest>

class TestPlatformPaint : public QObject {
    Q_OBJECT
  private slots:
    // The cached label shows exactly what a label shows, also after its text
    // and colour change, and while it is moved inside its parent.
    void cachedLabelDrawsAsALabel() {
        QWidget parent;
        parent.resize(300, 200);
        QPalette pal;
        pal.setColor(QPalette::WindowText, Qt::white);
        pal.setColor(QPalette::Window, Qt::black);
        const QString text =
            "Credits\nCorvan Tarot - a line long enough to wrap in the box\n\nlast";
        QLabel plain(text, &parent);
        CachedTextLabel cached(text, &parent);
        for (QLabel *l : {&plain, static_cast<QLabel *>(&cached)}) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setPalette(pal);
            l->setAutoFillBackground(true);
            l->setGeometry(0, 0, 140, 180);
        }
        const auto same = [&] { return plain.grab().toImage() == cached.grab().toImage(); };
        QVERIFY(same());
        cached.move(10, -7);
        QVERIFY(same());
        for (QLabel *l : {&plain, static_cast<QLabel *>(&cached)})
            l->setText("Music Selections by:\nsomeone");
        QVERIFY(same());
        pal.setColor(QPalette::WindowText, Qt::red);
        for (QLabel *l : {&plain, static_cast<QLabel *>(&cached)})
            l->setPalette(pal);
        QVERIFY(same());
    }

    // The step waits for the window's first paint, runs once after it, and
    // never runs for a window closed and destroyed before it was painted.
    void stepRunsAfterTheFirstPaintOnly() {
        int runs = 0;
        QWidget window;
        window.resize(100, 100);
        runAfterFirstPaint(&window, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QTRY_COMPARE(runs, 1);
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);

        int lost = 0;
        auto *gone = new QWidget;
        runAfterFirstPaint(gone, [&] { ++lost; });
        delete gone;
        QTest::qWait(50);
        QCOMPARE(lost, 0);
    }
};

QTEST_MAIN(TestPlatformPaint)
#include "test_platform_paint.moc"
