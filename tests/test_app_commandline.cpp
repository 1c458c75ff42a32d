// The program's command line, read from the bytes given, before any window.
#include "app/commandline.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using Action = CommandLine::Action;

// Table-driven tests of CommandLine::parse: each _data slot lists the argument bytes, as parse
// receives them, with the expected outcome, and the slot of the same name parses them and compares
// the result.
class TestAppCommandLine : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the arguments, the expected Action as an int, and either the four read values
    // or, for an Error row, the one error text.
    void readsOwnOptionsAndLeavesQtsOwn_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArrayList>("expected"); // data, deck, platform, display; or the error
        // Pads the expected values to four entries with empty byte arrays, so a row names only the
        // leading values it sets; run({"", "k"}) becomes {"", "k", "", ""}, which compares equal
        // to empty fields.
        auto run = [](QByteArrayList values) {
            values.resize(4);
            return values;
        };
        // The column holds int, so the two most used enum values are converted once for all rows.
        const int Run = int(Action::Run), Error = int(Action::Error);

        QTest::newRow("nothing") << QByteArrayList{} << Run << run({});
        QTest::newRow("both folders")
            << QByteArrayList{"--data", "/d", "--deck", "k"} << Run << run({"/d", "k"});
        QTest::newRow("joined values")
            << QByteArrayList{"--data=/d", "--deck=a=b"} << Run << run({"/d", "a=b"});
        // A repeated option keeps its later value.
        QTest::newRow("the last one counts")
            << QByteArrayList{"--deck", "a", "--deck", "b"} << Run << run({"", "b"});
        // Folder names stay raw bytes, so bytes that are not valid UTF-8 come back unchanged.
        QTest::newRow("bytes of no encoding kept")
            << QByteArrayList{"--deck", "d\xe9\xff"} << Run << run({"", "d\xe9\xff"});
        // Qt's options are accepted: -platform and -display land in the third and fourth values,
        // while -qwindowtitle takes its value and leaves nothing in the result.
        QTest::newRow("Qt's options, one dash")
            << QByteArrayList{"-platform", "offscreen", "-display", ":3", "-qwindowtitle", "T"}
            << Run << run({"", "", "offscreen", ":3"});
        QTest::newRow("Qt's options, two dashes, flags and joined values")
            << QByteArrayList{"--platform", "xcb", "-reverse", "-style=fusion", "--deck", "k"}
            << Run << run({"", "k", "xcb"});
        // The word after -qwindowtitle is its value even when it starts with dashes, so --deck
        // here sets nothing.
        QTest::newRow("a value that looks like an option")
            << QByteArrayList{"-qwindowtitle", "--deck"} << Run << run({});
        // A help request still reports the values read before it.
        QTest::newRow("help") << QByteArrayList{"--deck", "k", "--help"} << int(Action::Help)
                              << run({"", "k"});
        // Together with the first Error row below, which has the same two kinds in the other
        // order, this shows that the earlier of a help request and a mistake decides the outcome.
        QTest::newRow("-h before a mistake")
            << QByteArrayList{"-h", "--bogus"} << int(Action::Help) << run({});
        QTest::newRow("version") << QByteArrayList{"-v"} << int(Action::Version) << run({});

        QTest::newRow("a mistake before help") << QByteArrayList{"--bogus", "--help"} << Error
                                               << QByteArrayList{"unknown option '--bogus'"};
        // Names must match whole: --database is not taken as --data.
        QTest::newRow("a longer name than ours") << QByteArrayList{"--database", "x"} << Error
                                                 << QByteArrayList{"unknown option '--database'"};
        // -plat is neither a shortening of -platform nor a bundle of one-letter flags.
        QTest::newRow("short options are not bundled")
            << QByteArrayList{"-plat", "x"} << Error << QByteArrayList{"unknown option '-plat'"};
        QTest::newRow("stray argument")
            << QByteArrayList{"cards"} << Error << QByteArrayList{"unexpected argument 'cards'"};
        // A lone dash counts as an argument, not as an option.
        QTest::newRow("lone dash")
            << QByteArrayList{"-"} << Error << QByteArrayList{"unexpected argument '-'"};
        QTest::newRow("--data without a folder")
            << QByteArrayList{"--data"} << Error
            << QByteArrayList{"option '--data' needs a folder"};
        // A folder given as an empty word is refused, as is the empty joined form in the next row.
        QTest::newRow("--data with an empty folder")
            << QByteArrayList{"--data", ""} << Error
            << QByteArrayList{"option '--data' was given an empty folder name"};
        QTest::newRow("--deck= with an empty folder")
            << QByteArrayList{"--deck="} << Error
            << QByteArrayList{"option '--deck' was given an empty folder name"};
        // Qt's options that take a value need one, just as the program's own do.
        QTest::newRow("Qt's option without its value")
            << QByteArrayList{"-display"} << Error
            << QByteArrayList{"option '-display' needs a value"};
    }
    // The action is compared first; an Error row then checks only the message, and any other row
    // needs an empty error and the four values equal to the padded row.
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

    // Qt's options that name a file or a size are held to the program's own
    // rules before Qt reads them: once, -stylesheet /dev/zero grew past 2.6 GB,
    // a FIFO hung the start before any window, and -qwindowgeometry
    // 20000x20000 grew past 1.5 GB. "@" stands for a folder of the test's own
    // holding "style.qss" (a small style sheet), "big.qss" (2 MB), "pipe" (a
    // FIFO) and "huge.jpg" (a progressive JPEG header stating 20000 x 20000).
    void qtOptionsNamingFilesAndSizes_data() {
        // Both the arguments and the expected error use @ for the test's folder, replaced with its
        // path before comparing; an empty error means the row must be accepted.
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("error"); // empty: accepted
        // One dash, two dashes and the joined =value form all reach the same checks, as the rows
        // below mix them.
        QTest::newRow("style sheet") << QByteArrayList{"-stylesheet", "@/style.qss"} << "";
        QTest::newRow("style sheet, joined") << QByteArrayList{"-stylesheet=@/style.qss"} << "";
        // A character device is refused as not a regular file.
        QTest::newRow("style sheet /dev/zero")
            << QByteArrayList{"-stylesheet", "/dev/zero"}
            << "option '-stylesheet' names '/dev/zero', which is not a regular file";
        QTest::newRow("style sheet FIFO, joined")
            << QByteArrayList{"--stylesheet=@/pipe"}
            << "option '--stylesheet' names '@/pipe', which is not a regular file";
        QTest::newRow("style sheet folder")
            << QByteArrayList{"-stylesheet", "@"}
            << "option '-stylesheet' names '@', which is not a regular file";
        // The test writes 2 MB into big.qss, past the 1 MB limit in the message.
        QTest::newRow("style sheet too large")
            << QByteArrayList{"-stylesheet", "@/big.qss"}
            << "option '-stylesheet' names '@/big.qss', which is larger than 1 MB";
        // A file that cannot be opened reports the system's reason in parentheses.
        QTest::newRow("style sheet missing")
            << QByteArrayList{"-stylesheet", "@/none.qss"}
            << "option '-stylesheet' names '@/none.qss', which cannot be read (No such file or "
               "directory)";
        // The picture options -qwindowicon and -icon get the same file checks.
        QTest::newRow("icon FIFO")
            << QByteArrayList{"-qwindowicon", "@/pipe"}
            << "option '-qwindowicon' names '@/pipe', which is not a regular file";
        // The file holds little more than its header, so only the size it declares can be what
        // gets it refused.
        QTest::newRow("icon too large to decode")
            << QByteArrayList{"-icon", "@/huge.jpg"}
            << "option '-icon' names '@/huge.jpg', a picture too large to decode";
        // 3840 x 2160 itself is accepted, and a position with no size is not held to that bound.
        QTest::newRow("window of 4K") << QByteArrayList{"-qwindowgeometry", "3840x2160+0+0"} << "";
        QTest::newRow("position only") << QByteArrayList{"-geometry", "+20000+20000"} << "";
        QTest::newRow("window of 20000 x 20000")
            << QByteArrayList{"-qwindowgeometry", "20000x20000"}
            << "option '-qwindowgeometry' asks for a window of 20000 x 20000 pixels; at most "
               "3840 x 2160";
        // Twenty digits are beyond any 64-bit integer, yet the message quotes them as given; the
        // value's leading = is not shown as part of the size.
        QTest::newRow("window of many digits")
            << QByteArrayList{"--geometry", "=99999999999999999999x1"}
            << "option '--geometry' asks for a window of 99999999999999999999 x 1 pixels; at "
               "most 3840 x 2160";
    }
    void qtOptionsNamingFilesAndSizes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, error);
        // A fresh folder for each row, so the file names and the FIFO never exist beforehand.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The checks inside the lambda return from the lambda only, yet each still records its
        // failure in the test.
        const auto writeFile = [&](const char *name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        };
        writeFile("style.qss", "QWidget { color: red; }");
        writeFile("big.qss", QByteArray(2 * 1024 * 1024, ' '));
        // SOI, then a progressive frame of 20000 x 20000 in three components.
        writeFile("huge.jpg", QByteArray::fromHex("ffd8ffc20011084e204e2003011100021100031100"
                                                  "ffda000c03010002000300000000003f00ffd9"));
        // mkfifo makes the named pipe that the rows call pipe, with read and write for the owner
        // only.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
        // Paths go into the arguments in the local 8-bit encoding, as QFile::encodeName gives
        // them.
        for (QByteArray &argument : arguments)
            argument.replace('@', QFile::encodeName(dir.path()));
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(line.error, QString(error).replace('@', dir.path()));
        // Action::Run for an accepted row, Action::Error for every other.
        QCOMPARE(line.action, error.isEmpty() ? Action::Run : Action::Error);
    }
};

// Runs with a QCoreApplication and no GUI, as parsing needs no window.
QTEST_GUILESS_MAIN(TestAppCommandLine)
#include "test_app_commandline.moc"
