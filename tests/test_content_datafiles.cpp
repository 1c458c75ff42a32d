// The data-file manifest: every file the program names is in it, and the build
// makes every file in it.
#include "content/catalogue.h"
#include "content/datafiles.h"
#include "content/infowindows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

bool inManifest(const QString &name) {
    return std::any_of(datafiles::all.begin(), datafiles::all.end(), [&](std::string_view entry) {
        return name == QLatin1StringView(entry.data(), entry.size());
    });
}

QString qs(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

class TestContentDatafiles : public QObject {
    Q_OBJECT
  private slots:
    void cardPicturesAreManifestEntries() {
        QSet<QString> seen;
        for (int card = 1; card <= content::kCardCount; ++card) {
            const QString name = QString::fromStdString(content::pictureFileName(card));
            QVERIFY2(inManifest(name), qPrintable(name));
            seen.insert(name);
        }
        QCOMPARE(seen.size(), content::kCardCount);
        QCOMPARE(content::pictureFileName(0), std::string());
        QCOMPARE(content::pictureFileName(content::kCardCount + 1), std::string());
    }

    // The "Program Contents" window names the program and every data file, by
    // the names the program opens, and nothing else. "Card1.BMP  -  Card78.BMP"
    // stands for the whole run between the two.
    void contentsWindowListsTheManifest() {
        QStringList listed;
        bool namesProgram = false;
        const QRegularExpression range(QStringLiteral(R"(^Card(\d+)\.BMP\s+-\s+Card(\d+)\.BMP$)"));
        const content::InfoWindowRecord *contents = content::infoWindow("Form2");
        QVERIFY(contents);
        const auto label =
            std::find_if(contents->labels.begin(), contents->labels.end(),
                         [](const content::InfoLabel &l) { return l.name == "Label3"; });
        QVERIFY(label != contents->labels.end());
        for (std::string_view item : label->items) {
            for (const QString &group : qs(item).split(QStringLiteral(", "))) {
                if (const auto m = range.match(group); m.hasMatch()) {
                    for (int n = m.captured(1).toInt(); n <= m.captured(2).toInt(); ++n)
                        listed << QStringLiteral("Card%1.BMP").arg(n);
                } else if (group == QLatin1String("velwyn")) {
                    namesProgram = true;
                } else {
                    for (const QString &name : group.split(QLatin1Char(' ')))
                        if (name != QLatin1String("-") && !name.isEmpty())
                            listed << name;
                }
            }
        }
        QVERIFY(namesProgram);
        QStringList manifest;
        for (std::string_view entry : datafiles::all)
            manifest << qs(entry);
        listed.sort();
        manifest.sort();
        QCOMPARE(listed, manifest);
    }

    // A file name written into the code instead of taken from the manifest is
    // a name the build may not make: every string in the program's and the
    // tools' sources that looks like a data file must be a manifest entry.
    // Tests keep their own fixture names.
    void sourcesNameOnlyManifestFiles() {
        const QString source = qEnvironmentVariable("VELWYN_SOURCE_DIR");
        if (source.isEmpty())
            QSKIP("VELWYN_SOURCE_DIR not set");
        const QRegularExpression literal(
            QStringLiteral("\"([^\"\\s]*\\.(?:bmp|gif|ani|cur|mod|xm|it))\""),
            QRegularExpression::CaseInsensitiveOption);
        int filesRead = 0;
        QStringList strays;
        for (const char *folder :
             {"app", "content", "media", "platform", "print", "reading", "tools"}) {
            QDirIterator it(QDir(source).filePath(folder), {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo file(it.next());
                if (file.fileName().startsWith("test_"))
                    continue;
                QFile f(file.filePath());
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(f.readAll());
                ++filesRead;
                for (auto m = literal.globalMatch(text); m.hasNext();) {
                    const QString name = QFileInfo(m.next().captured(1)).fileName();
                    if (!inManifest(name))
                        strays << QDir(source).relativeFilePath(file.filePath()) + ": " + name;
                }
            }
        }
        QVERIFY(filesRead > 50);
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join('\n')));
    }

    // The build's data folder holds every manifest file, each one readable as
    // what it is: pictures and animations by Qt, cursors and modules by their tags.
    void buildMakesEveryManifestFile() {
        const QString data = qEnvironmentVariable("VELWYN_DATA_DIR");
        if (data.isEmpty())
            QSKIP("VELWYN_DATA_DIR not set");
        for (std::string_view entry : datafiles::all) {
            const QString path = QDir(data).filePath(qs(entry));
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path + " missing"));
            const QByteArray head = f.read(4096);
            QVERIFY2(head.size() > 64, qPrintable(path + " is empty"));
            const QString suffix = QFileInfo(path).suffix().toLower();
            if (suffix == "bmp" || suffix == "gif")
                QVERIFY2(QImageReader(path).canRead(), qPrintable(path));
            else if (suffix == "ani")
                QVERIFY2(head.startsWith("RIFF") && head.mid(8, 4) == "ACON", qPrintable(path));
            else if (suffix == "cur")
                QVERIFY2(head.startsWith(QByteArray("\0\0\2\0", 4)), qPrintable(path));
            else if (suffix == "xm")
                QVERIFY2(head.startsWith("Extended Module: "), qPrintable(path));
            else if (suffix == "it")
                QVERIFY2(head.startsWith("IMPM"), qPrintable(path));
            else if (suffix == "mod")
                QVERIFY2(f.size() > 1084, qPrintable(path));
            else
                QFAIL(qPrintable("no check for " + path));
        }
    }
};

QTEST_MAIN(TestContentDatafiles)
#include "test_content_datafiles.moc"
