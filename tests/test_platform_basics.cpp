#include "platform/clockrandom.h"
#include "platform/datafile.h"
#include "platform/twips.h"

#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include <sys/stat.h>

class TestPlatformBasics : public QObject {
    Q_OBJECT
  private slots:
    void twipsConvertAt15PerPixel() {
        QCOMPARE(twips::px(15), 1);
        QCOMPARE(twips::px(11910), 794);
        QCOMPARE(twips::px(-120), -8);
        QCOMPARE(twips::rect(480, 240, 2175, 2775), QRect(32, 16, 145, 185));
    }
    void reseedingWithSameClockDoesNotRepeat() {
        FixedClockRandom r(1234.0f);
        std::set<float> seen;
        for (int i = 0; i < 1000; ++i) {
            r.seed(r.secondsSinceMidnight());
            float v = r.next();
            QVERIFY(v >= 0.0f && v < 1.0f);
            seen.insert(v);
        }
        QVERIFY(seen.size() > 990);
    }

    // Only a regular file (or a link to one) is read, at most up to its limit; a
    // FIFO or a device of a data file's name is refused without waiting on it.
    void dataFilesAreReadOnlyFromRegularFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QByteArray>("expected"); // null: nothing read
        QTest::newRow("regular file") << "Title1.gif" << qint64(16) << true << QByteArray("GIF89a");
        QTest::newRow("at its limit") << "Title1.gif" << qint64(6) << true << QByteArray("GIF89a");
        QTest::newRow("over its limit") << "Title1.gif" << qint64(5) << true << QByteArray();
        QTest::newRow("empty file") << "Blue.ani" << qint64(16) << true << QByteArray("");
        QTest::newRow("link to a regular file")
            << "Lace.ani" << qint64(16) << true << QByteArray("GIF89a");
        QTest::newRow("FIFO without a writer") << "Luna1.xm" << qint64(16) << false << QByteArray();
        QTest::newRow("folder") << "Card2.BMP" << qint64(16) << false << QByteArray();
        QTest::newRow("character device") << "/dev/zero" << qint64(16) << false << QByteArray();
        QTest::newRow("missing") << "Card3.BMP" << qint64(16) << false << QByteArray();
        QTest::newRow("empty name") << "" << qint64(16) << false << QByteArray();
    }
    void dataFilesAreReadOnlyFromRegularFiles() {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(bool, opens);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QFile regular("Title1.gif");
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("GIF89a");
        regular.close();
        QFile empty("Blue.ani");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(QFile::link("Title1.gif", "Lace.ani"));
        QCOMPARE(::mkfifo("Luna1.xm", 0600), 0);
        QVERIFY(QDir().mkdir("Card2.BMP"));

        const std::optional<QByteArray> bytes = datafile::readRegular(name, limit);
        QFile file;
        const bool opened = datafile::openRegular(name, file);
        QDir::setCurrent(old);
        QCOMPARE(bytes.has_value(), !expected.isNull());
        QCOMPARE(opened, opens);
        QCOMPARE(file.isOpen(), opened);
        if (bytes)
            QCOMPARE(*bytes, expected);
    }
};

QTEST_GUILESS_MAIN(TestPlatformBasics)
#include "test_platform_basics.moc"
