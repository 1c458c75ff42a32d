// The program's command line, read from the bytes given, before any window.
#include "app/commandline.h"

#include <QtTest>

using Action = CommandLine::Action;

class TestAppCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void readsOwnOptionsAndLeavesQtsOwn_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArrayList>("expected"); // data, deck, platform, display; or the error
        auto run = [](QByteArrayList values) {
            values.resize(4);
            return values;
        };
        const int Run = int(Action::Run), Error = int(Action::Error);

        QTest::newRow("nothing") << QByteArrayList{} << Run << run({});
        QTest::newRow("both folders")
            << QByteArrayList{"--data", "/d", "--deck", "k"} << Run << run({"/d", "k"});
        QTest::newRow("joined values")
            << QByteArrayList{"--data=/d", "--deck=a=b"} << Run << run({"/d", "a=b"});
        QTest::newRow("the last one counts")
            << QByteArrayList{"--deck", "a", "--deck", "b"} << Run << run({"", "b"});
        QTest::newRow("bytes of no encoding kept")
            << QByteArrayList{"--deck", "d\xe9\xff"} << Run << run({"", "d\xe9\xff"});
        QTest::newRow("Qt's options, one dash")
            << QByteArrayList{"-platform", "offscreen", "-display", ":3", "-qwindowtitle", "T"}
            << Run << run({"", "", "offscreen", ":3"});
        QTest::newRow("Qt's options, two dashes, flags and joined values")
            << QByteArrayList{"--platform", "xcb", "-reverse", "-style=fusion", "--deck", "k"}
            << Run << run({"", "k", "xcb"});
        QTest::newRow("a value that looks like an option")
            << QByteArrayList{"-qwindowtitle", "--deck"} << Run << run({});
        QTest::newRow("help") << QByteArrayList{"--deck", "k", "--help"} << int(Action::Help)
                              << run({"", "k"});
        QTest::newRow("-h before a mistake")
            << QByteArrayList{"-h", "--bogus"} << int(Action::Help) << run({});
        QTest::newRow("version") << QByteArrayList{"-v"} << int(Action::Version) << run({});

        QTest::newRow("a mistake before help") << QByteArrayList{"--bogus", "--help"} << Error
                                               << QByteArrayList{"unknown option '--bogus'"};
        QTest::newRow("a longer name than ours") << QByteArrayList{"--database", "x"} << Error
                                                 << QByteArrayList{"unknown option '--database'"};
        QTest::newRow("short options are not bundled")
            << QByteArrayList{"-plat", "x"} << Error << QByteArrayList{"unknown option '-plat'"};
        QTest::newRow("stray argument")
            << QByteArrayList{"cards"} << Error << QByteArrayList{"unexpected argument 'cards'"};
        QTest::newRow("lone dash")
            << QByteArrayList{"-"} << Error << QByteArrayList{"unexpected argument '-'"};
        QTest::newRow("--data without a folder")
            << QByteArrayList{"--data"} << Error
            << QByteArrayList{"option '--data' needs a folder"};
        QTest::newRow("--data with an empty folder")
            << QByteArrayList{"--data", ""} << Error
            << QByteArrayList{"option '--data' was given an empty folder name"};
        QTest::newRow("--deck= with an empty folder")
            << QByteArrayList{"--deck="} << Error
            << QByteArrayList{"option '--deck' was given an empty folder name"};
        QTest::newRow("Qt's option without its value")
            << QByteArrayList{"-display"} << Error
            << QByteArrayList{"option '-display' needs a value"};
    }
    void readsOwnOptionsAndLeavesQtsOwn() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, action);
        QFETCH(QByteArrayList, expected);
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(int(line.action), action);
        if (line.action == Action::Error) {
            QCOMPARE(line.error, QString::fromUtf8(expected.first()));
            return;
        }
        QCOMPARE(line.error, QString());
        QCOMPARE((QByteArrayList{line.dataFolder, line.deckFolder, line.platform, line.display}),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestAppCommandLine)
#include "test_app_commandline.moc"
