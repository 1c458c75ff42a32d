// Where the program reads its files from: the data folder it chooses, and the
// card pictures of a deck folder given by the user.
#include "platform/cardpictures.h"
#include "platform/datafolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes folder (unless contents is "-", no folder) holding the comma-separated
// entries; an entry ending in '/' is a subfolder.
void makeFolder(const QString &folder, const QString &contents) {
    if (contents == "-")
        return;
    QVERIFY(QDir().mkpath(folder));
    for (const QString &entry : contents.split(',', Qt::SkipEmptyParts)) {
        if (entry.endsWith('/')) {
            QVERIFY(QDir(folder).mkdir(entry.chopped(1)));
            continue;
        }
        QFile f(QDir(folder).filePath(entry));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
}

void writePicture(const QString &path, const char *format) {
    QImage img(30, 50, QImage::Format_RGB32);
    img.fill(Qt::darkRed);
    QVERIFY(img.save(path, format));
}

QStringList builtInCards() {
    QStringList names;
    for (int card = 1; card <= 78; ++card)
        names << QStringLiteral("Card%1.BMP").arg(card);
    return names;
}

} // namespace

class TestPlatformDatafolder : public QObject {
    Q_OBJECT
  private slots:
    // The data folder of a run: --data, else the installed folder, else the
    // build's, whichever holds a data file; the working folder only when none
    // does, however many data-file names it holds itself.
    void choose_data() {
        QTest::addColumn<QString>("given"); // "-": no --data
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("chosen");
        // clang-format off
        //                                         --data     installed              build        working                chosen
        QTest::newRow("--data wins over all")  << "given"  << "Title.gif"         << "Title.gif" << "Title.gif"         << "given";
        QTest::newRow("--data . is the working folder") << "." << "Title.gif"  << "Title.gif" << ""                  << "working";
        QTest::newRow("installed before build") << "-"     << "Music.xm"          << "Title.gif" << ""                  << "installed";
        QTest::newRow("working folder ignored") << "-"     << "Title.gif,Music.xm" << "-"        << "Music.xm"          << "installed";
        QTest::newRow("installed absent")       << "-"     << "-"                 << "Music.xm"  << "Title.gif"         << "build";
        QTest::newRow("installed holds none")   << "-"     << "notes.txt"         << "Title.gif" << "Title.gif,Music.xm" << "build";
        QTest::newRow("a subfolder is no file") << "-"     << "Title.gif/"        << "Music.xm/" << "Title.gif"         << "working";
        QTest::newRow("letter case counts")     << "-"     << "title.GIF"         << "Music.xm"  << ""                  << "build";
        QTest::newRow("none holds any")         << "-"     << ""                  << "-"         << "Music.xm"          << "working";
        // clang-format on
    }
    void choose() {
        QFETCH(QString, given);
        QFETCH(QString, installed);
        QFETCH(QString, build);
        QFETCH(QString, working);
        QFETCH(QString, chosen);
        QTemporaryDir tmp;
        const QString startDir = QDir::currentPath();
        const QString installedDir = tmp.filePath("prefix/share/velwyn");
        const QString buildDir = tmp.filePath("build/data");
        const QString givenDir = tmp.filePath("given");
        makeFolder(installedDir, installed);
        makeFolder(buildDir, build);
        makeFolder(givenDir, "");
        makeFolder(tmp.filePath("working"), working);
        QVERIFY(QDir::setCurrent(tmp.filePath("working")));
        const QString givenArg = given == "-" ? QString() : given == "." ? "." : givenDir;
        const DataFolder result =
            DataFolder::choose(givenArg, installedDir, buildDir, {"Title.gif", "Music.xm"});
        QDir::setCurrent(startDir);
        const QString expected = chosen == "given"       ? givenDir
                                 : chosen == "installed" ? installedDir
                                 : chosen == "build"     ? buildDir
                                                         : QString();
        if (chosen == "working" && given == ".")
            QCOMPARE(result.path(), QString("."));
        else
            QCOMPARE(result.path(), expected);
    }

    // Own pictures in any format and letter case replace their cards; a file
    // that is no picture, an unknown card and the cards without a file keep
    // the built-in ones.
    void deckFolderReplacesItsCards() {
        QTemporaryDir tmp;
        const QDir deck(tmp.path());
        writePicture(deck.filePath("Card1.png"), "PNG");
        writePicture(deck.filePath("card2.JPG"), "JPEG");
        writePicture(deck.filePath("Card3.bmp"), "BMP");
        writePicture(deck.filePath("Card3.png"),
                     "PNG"); // a second picture of card 3: the first by name wins
        writePicture(deck.filePath("Card78.gif"),
                     "PNG"); // content, not the extension, tells the format
        writePicture(deck.filePath("Card79.png"), "PNG");
        writePicture(deck.filePath("Card10 copy.png"), "PNG");
        QFile text(deck.filePath("Card4.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();

        CardPictures pictures(builtInCards());
        const QStringList messages = pictures.useDeck(tmp.path());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(deck.filePath("Card4.png")) &&
                     messages[0].contains("card 4 keeps"),
                 qPrintable(messages[0]));
        QCOMPARE(pictures.ownCount(), 4);
        QCOMPARE(pictures.path(1), deck.filePath("Card1.png"));
        QCOMPARE(pictures.path(2), deck.filePath("card2.JPG"));
        QCOMPARE(pictures.path(3), deck.filePath("Card3.bmp"));
        QCOMPARE(pictures.path(78), deck.filePath("Card78.gif"));
        QCOMPARE(pictures.path(4), QString("Card4.BMP"));
        QCOMPARE(pictures.path(10), QString("Card10.BMP"));
        QCOMPARE(pictures.path(0), QString());
        QCOMPARE(pictures.path(79), QString());
        QVERIFY(!QImage(pictures.path(2)).isNull());
    }

    void unusableDeckFolderKeepsBuiltInCards_data() {
        QTest::addColumn<QString>("entry"); // what the deck path is, inside a temp folder
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "-"
                                 << "cannot read the deck folder";
        QTest::newRow("a file") << "deck.txt"
                                << "cannot read the deck folder";
        QTest::newRow("no card pictures") << "deck/"
                                          << "holds no card pictures named Card1 .. Card78";
    }
    void unusableDeckFolderKeepsBuiltInCards() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        makeFolder(tmp.path(), entry == "-" ? QString() : entry);
        const QString deck =
            tmp.filePath(entry == "-" ? "none" : entry.chopped(entry.endsWith('/') ? 1 : 0));
        if (entry.endsWith('/'))
            makeFolder(deck, "readme.txt,Card5/");
        CardPictures pictures(builtInCards());
        const QStringList messages = pictures.useDeck(deck);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(message) &&
                     messages[0].contains(QDir::toNativeSeparators(deck)) &&
                     messages[0].endsWith("using the built-in cards"),
                 qPrintable(messages[0]));
        QCOMPARE(pictures.ownCount(), 0);
        QCOMPARE(pictures.path(5), QString("Card5.BMP"));
    }
};

QTEST_MAIN(TestPlatformDatafolder)
#include "test_platform_datafolder.moc"
