// Where the program reads its files from: the data folder it chooses, and the
// card pictures of a deck folder given by the user.
#include "platform/cardpictures.h"
#include "platform/datafolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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

// Makes a deck folder from comma-separated entries: "name" a small file,
// "name|" a FIFO, "name/" a folder, "name>target" a link to target.
void makeDeck(const QString &folder, const QString &entries) {
    const QDir dir(folder);
    for (const QString &entry : entries.split(',', Qt::SkipEmptyParts)) {
        if (entry.contains('>')) {
            const QStringList link = entry.split('>');
            QVERIFY(QFile::link(QString(link[1]).remove('|'), dir.filePath(link[0])));
        } else if (entry.endsWith('|')) {
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(entry.chopped(1))).constData(), 0600),
                     0);
        } else if (entry.endsWith('/')) {
            QVERIFY(dir.mkdir(entry.chopped(1)));
        } else {
            QFile f(dir.filePath(entry));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
}

QByteArray encoded(QSize size, const char *format) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// A JPEG with an Exif orientation tag (6: shown turned a quarter clockwise)
// right after its start marker.
QByteArray withOrientation(const QByteArray &jpeg, int orientation) {
    QByteArray tiff = QByteArray::fromHex("49492A0008000000" // little-endian, first IFD at 8
                                          "0100"             // one entry
                                          "120103000100000000000000" // 0x0112, SHORT, 1
                                          "00000000");               // no next IFD
    tiff[18] = char(orientation);
    const QByteArray exif = QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff;
    QByteArray segment = QByteArray::fromHex("FFE1");
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

quint32 crc32(const QByteArray &bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG that states width x height and holds no image data.
QByteArray pngHeader(quint32 width, quint32 height) {
    QByteArray ihdr("IHDR");
    for (quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            ihdr += char((v >> shift) & 0xFF);
    ihdr += QByteArray::fromHex("0802000000"); // 8-bit RGB
    QByteArray chunk = QByteArray::fromHex("0000000D") + ihdr;
    const quint32 crc = crc32(ihdr);
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((crc >> shift) & 0xFF);
    return QByteArray::fromHex("89504E470D0A1A0A") + chunk;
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

    // The deck folder is read by name alone: for each card, the first file by
    // name, names of a picture format first, and only what leads to a regular
    // file; nothing is opened, so a FIFO cannot hold the start.
    void deckFolderIsListedByName_data() {
        QTest::addColumn<QString>("entries"); // see makeDeck
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("chosen"); // empty: the built-in picture
        QTest::newRow("PNG") << "Card1.png" << 1 << "Card1.png";
        QTest::newRow("letter case") << "card2.JPG" << 2 << "card2.JPG";
        QTest::newRow("first picture name wins") << "Card3.png,Card3.bmp" << 3 << "Card3.bmp";
        QTest::newRow("picture name before others") << "Card5.bak,Card5.png" << 5 << "Card5.png";
        QTest::newRow("any name when alone") << "Card6.bak,Card6.old" << 6 << "Card6.bak";
        QTest::newRow("no extension") << "Card6" << 6 << "Card6";
        QTest::newRow("not a card's name") << "Card79.png,Card10 copy.png" << 10 << "";
        QTest::newRow("link to a picture") << "Card7.png>real.png,real.png" << 7 << "Card7.png";
        QTest::newRow("link to a FIFO") << "Card8.png>pipe|,pipe|" << 8 << "";
        QTest::newRow("link to a FIFO before a picture")
            << "Card8.jpg>pipe|,pipe|,Card8.png" << 8 << "Card8.png";
        QTest::newRow("FIFO") << "Card9.png|" << 9 << "";
        QTest::newRow("folder") << "Card11.png/" << 11 << "";
        QTest::newRow("dangling link") << "Card12.png>gone.png" << 12 << "";
    }
    void deckFolderIsListedByName() {
        QFETCH(QString, entries);
        QFETCH(int, card);
        QFETCH(QString, chosen);
        QTemporaryDir tmp;
        makeDeck(tmp.path(), entries);
        CardPictures pictures(builtInCards());
        pictures.useDeck(tmp.path());
        const QString expected = chosen.isEmpty() ? QStringLiteral("Card%1.BMP").arg(card)
                                                  : QDir(tmp.path()).filePath(chosen);
        QCOMPARE(pictures.path(card), expected);
        QCOMPARE(pictures.isOwn(card), !chosen.isEmpty());
        QCOMPARE(pictures.builtInPath(card), QStringLiteral("Card%1.BMP").arg(card));
        // Nothing was opened: no problem yet, whatever the files hold.
        QCOMPARE(pictures.problems().size(), chosen.isEmpty() && pictures.ownCount() == 0 ? 1 : 0);
    }

    // Each own picture is read when first asked for, in the background, fitted
    // into the box; one that cannot be read is reported once and not read again.
    void ownPicturesAreReadWhenAsked_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("shown"); // invalid: fails, the built-in picture stays
        const QByteArray png = encoded(QSize(300, 500), "PNG");
        QTest::newRow("PNG larger than the box") << png << QSize(60, 100);
        QTest::newRow("PNG smaller than the box") << encoded(QSize(30, 50), "PNG") << QSize(30, 50);
        QTest::newRow("BMP") << encoded(QSize(500, 250), "BMP") << QSize(100, 50);
        QTest::newRow("JPEG turned by its orientation tag")
            << withOrientation(encoded(QSize(300, 500), "JPEG"), 6) << QSize(100, 60);
        // Once, these passed the check at start and then left the previous card's
        // picture under this card's name.
        QTest::newRow("PNG cut in half") << png.left(png.size() / 2) << QSize();
        QTest::newRow("PNG header of 65000 x 65000") << pngHeader(65000, 65000) << QSize();
        QTest::newRow("text") << QByteArray("not a picture") << QSize();
        QTest::newRow("empty") << QByteArray() << QSize();
    }
    void ownPicturesAreReadWhenAsked() {
        QFETCH(QByteArray, file);
        QFETCH(QSize, shown);
        QTemporaryDir tmp;
        QFile f(tmp.filePath("Card4.png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        CardPictures pictures(builtInCards());
        pictures.useDeck(tmp.path());
        QVERIFY(pictures.isOwn(4));
        QSignalSpy read(&pictures, &CardPictures::pictureRead);
        const QSize box(100, 100);

        QCOMPARE(pictures.ownPicture(4, box).state, CardPictures::State::Pending);
        QCOMPARE(pictures.ownPicture(4, box).state, CardPictures::State::Pending);
        QVERIFY(read.wait(10000));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0][0].toInt(), 4);
        const CardPictures::Picture picture = pictures.ownPicture(4, box);
        if (shown.isValid()) {
            QCOMPARE(picture.state, CardPictures::State::Ready);
            QCOMPARE(picture.image.size(), shown);
            QVERIFY(pictures.problems().isEmpty());
        } else {
            QCOMPARE(picture.state, CardPictures::State::Failed);
            QCOMPARE(pictures.problems().size(), 1);
            QVERIFY2(pictures.problems()[0].contains(QDir::toNativeSeparators(f.fileName())) &&
                         pictures.problems()[0].endsWith("card 4 keeps its built-in picture"),
                     qPrintable(pictures.problems()[0]));
        }
        // Asked again, it comes from what was kept (or stays failed): no second read.
        QCOMPARE(pictures.ownPicture(4, box).state, picture.state);
        QTest::qWait(50);
        QCOMPARE(read.size(), 1);
        QCOMPARE(pictures.problems().size(), shown.isValid() ? 0 : 1);
        // A card without an own picture has none to read.
        QCOMPARE(pictures.ownPicture(5, box).state, CardPictures::State::Failed);
    }

    // Once, 20,000 such names cost 3.5 s of checks before the title screen and
    // 20,001 lines on standard error.
    void strayNamesCostNoReads() {
        QTemporaryDir tmp;
        for (int i = 0; i < 20000; ++i) {
            QFile f(tmp.filePath(QStringLiteral("Card1.%1").arg(i)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        CardPictures pictures(builtInCards());
        pictures.useDeck(tmp.path());
        QCOMPARE(pictures.problems(), QStringList());
        QCOMPARE(pictures.ownCount(), 1);
        QCOMPARE(pictures.path(1), QDir(tmp.path()).filePath("Card1.0"));
        QSignalSpy read(&pictures, &CardPictures::pictureRead);
        QCOMPARE(pictures.ownPicture(1, QSize(100, 100)).state, CardPictures::State::Pending);
        QVERIFY(read.wait(10000));
        QCOMPARE(pictures.problems().size(), 1);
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
        QSignalSpy found(&pictures, &CardPictures::problemFound);
        pictures.useDeck(deck);
        const QStringList messages = pictures.problems();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(found.size(), 1);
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
