/*
 * Tests the content-export tool and the functions behind it. The tool is run as a child process,
 * and its standard output must parse to the same document that contentDocument() builds in this
 * process. Each table is then checked against the content lookups it was built from.
 * CONTENT_EXPORT_PATH must be defined by the build as the tool's location.
 */
#include "tools/content-export/contentexport.h"

#include "content/catalogue.h"
#include "content/lifearea.h"

#include <QJsonParseError>
#include <QProcess>
#include <QtTest>

namespace {

// Same Latin-1 conversion as the exporter, so the compared strings match byte for byte.
QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

class TestContentExportTool : public QObject {
    Q_OBJECT
  private slots:
    void toolPrintsTheDocumentAsJson() {
        QProcess tool;
        tool.start(QStringLiteral(CONTENT_EXPORT_PATH), {});
        // Allows the tool up to 60 seconds.
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);

        QJsonParseError error;
        const QJsonDocument printed = QJsonDocument::fromJson(tool.readAllStandardOutput(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(printed.isObject());
        // QJsonDocument equality compares content, so the tool's indented layout does not matter.
        QCOMPARE(printed, contentexport::contentDocument());
    }

    void catalogueHoldsEveryCardAsStored() {
        const QJsonArray cards = contentexport::catalogueJson();
        QCOMPARE(cards.size(), 78);
        for (int i = 1; i <= 78; ++i) {
            // With 78 cards and none skipped, array position i - 1 holds card i.
            const QJsonObject card = cards[i - 1].toObject();
            const content::CardEntry *e = content::cardEntry(i);
            QCOMPARE(card["index"].toInt(), i);
            QCOMPARE(card["numberName"].toString(), text(e->numberName));
            QCOMPARE(card["title"].toString(), text(e->title));
            QCOMPARE(card["positive"].toString(), text(e->positive));
            QCOMPARE(card["reversed"].toString(), text(e->reversed));
            QCOMPARE(card["picture"].toString(), QString("Card%1.BMP").arg(i));
        }
        // Stored blanks survive the round trip through JSON text.
        const QJsonArray reparsed =
            QJsonDocument::fromJson(contentexport::contentDocument().toJson())["catalogue"]
                .toArray();
        // Indices are zero-based, so [14] is card 15. The checks show that leading text and
        // trailing ". " survive toJson and fromJson unchanged.
        QVERIFY(reparsed[14].toObject()["positive"].toString().startsWith(
            "POSITIVE ATTRIBUTES OF DESIRE"));
        QVERIFY(reparsed[60].toObject()["reversed"].toString().endsWith(". "));
        QVERIFY(reparsed[69].toObject()["positive"].toString().endsWith(". "));
    }

    void headingsAndGeneralTexts() {
        const QJsonArray spreads = contentexport::headingsJson();
        QCOMPARE(spreads.size(), 11);
        int positions = 0;
        for (const QJsonValue &s : spreads)
            positions += s.toObject()["positions"].toArray().size();
        // Position counts per spread, in spread order, for a total of 75.
        QCOMPARE(positions, 5 + 10 + 7 + 1 + 3 + 13 + 8 + 5 + 7 + 7 + 9);
        // Spread 5 has 13 positions. Its last one, index 12, has fixed house 13.
        const QJsonObject overview = spreads[5].toObject()["positions"].toArray()[12].toObject();
        QCOMPARE(overview["heading"].toString(),
                 QString("THE COMPREHENSIVE OVERVIEW OF THIS READING:"));
        QCOMPARE(overview["house"].toInt(), 13);
        const QJsonObject frenchTwo = spreads[7].toObject()["positions"].toArray()[1].toObject();
        // The second position of spread 7 takes the house dealt to position 11.
        QCOMPARE(frenchTwo["dealtHouseOf"].toInt(), 11);
        QVERIFY(contentexport::generalJson()["1"].toString().startsWith("SKILL AND INITIATIVE"));
    }

    void lifeAreaHoldsEveryWrittenTextAndNoEmptyOne() {
        const QJsonObject tables = contentexport::lifeAreaJson();
        // exported counts each field present in the JSON, and written counts every non-empty text
        // in the 22 × 13 × 2 lookups. Equal counts, together with the per-field checks, mean no
        // text is missing and no empty one was added.
        int exported = 0;
        for (auto it = tables.begin(); it != tables.end(); ++it) {
            const int card = it.key().toInt();
            QVERIFY2(card >= 1 && card <= 22, qPrintable(it.key()));
            const QJsonArray rows = it.value().toArray();
            QVERIFY(!rows.isEmpty());
            for (const QJsonValue &v : rows) {
                const QJsonObject row = v.toObject();
                const int key = row["key"].toInt();
                QVERIFY(key >= 1 && key <= 13);
                QVERIFY(row.contains("upright") || row.contains("reversed"));
                for (const char *field : {"upright", "reversed"}) {
                    if (!row.contains(field))
                        continue;
                    // The field name selects the orientation passed to lifeAreaText: 1 for
                    // upright, 2 for reversed.
                    const int orientation = QByteArray(field) == "upright" ? 1 : 2;
                    QCOMPARE(row[field].toString(),
                             text(content::lifeAreaText(card, key, orientation)));
                    QVERIFY(!row[field].toString().isEmpty());
                    ++exported;
                }
            }
        }

        int written = 0;
        for (int card = 1; card <= 22; ++card)
            for (int key = 1; key <= 13; ++key)
                for (int orientation : {1, 2})
                    written += content::lifeAreaText(card, key, orientation).empty() ? 0 : 1;
        QCOMPARE(exported, written);
    }
};

QTEST_GUILESS_MAIN(TestContentExportTool)
#include "test_content_export_tool.moc"
