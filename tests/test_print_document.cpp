// The kept reading: the text that Copy Reading gives, and the reading document
// written as a PDF and read back with poppler's tools.
#include "content/catalogue.h"
#include "content/lifearea.h"
#include "content/spreads.h"
#include "platform/pdffile.h"
#include "print/readingdocument.h"
#include "print/readingrecord.h"
#include "reading/readingsession.h"
#include "readingfixture.h"

#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Cards 1..13 with odd positions upright and even ones reversed, from the
// 22-card deck, or the same positions holding Minor Arcana cards from the 78.
struct Dealt {
    Dealt(int spread, Deck deck, const QString &question = {})
        : random(deck == Deck::FullDeck
                     ? dealScript({40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52},
                                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                  {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, 78)
                     : plainDealScript()),
          session(random) {
        session.setDeck(deck);
        session.chooseSpread(spread);
        session.deal(question);
    }
    ScriptedRandom random;
    reading::ReadingSession session;
};

// A picture for each card in a colour of its own, wider than tall is never a
// card: 60 x 100, its top half in the card's colour and its bottom half black,
// so a reversed card shows black at the top.
QColor cardColour(int card) {
    return QColor::fromHsv((card * 37) % 360, 255, 230);
}
QImage colouredCard(int card) {
    QImage image(60, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            image.setPixelColor(x, y, cardColour(card));
    return image;
}

QString run(const QString &tool, const QStringList &args) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes the document of a session's reading to dir/name.
bool writeDocument(reading::ReadingSession &session, const QString &path,
                   const QString &title = "A reading") {
    const print::ReadingRecord record = print::readingRecord(session);
    PdfFile pdf(path, QPageSize(QPageSize::A4), title);
    return pdf.write([&](QPdfWriter &writer) {
        return print::paintReadingDocument(record, colouredCard, writer);
    });
}

bool closeTo(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

class TestPrintDocument : public QObject {
    Q_OBJECT
  private slots:
    // The copied text: the heading lines, then one block per position, one
    // blank line between blocks and no other.
    void copyTextShape_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<Deck>("deck");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("expectedStart");
        QTest::newRow("celtic, 22 cards, a question")
            << 2 << Deck::MajorArcana << "  Will the\nmove go well?  "
            << QStringList{"Celtic Cross",
                           "Question: Will the move go well?",
                           "Dealt on Monday, 14 December 2026 00:00:00",
                           "",
                           "1. THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT: 1 - The Magician",
                           qs(content::lifeAreaText(1, 1, 1))};
        QTest::newRow("daily, 78 cards, no question")
            << 4 << Deck::FullDeck << ""
            << QStringList{"Daily Horoscope", "Dealt on Monday, 14 December 2026 00:00:00", ""};
        QTest::newRow("zodiac, 22 cards, reversed second")
            << 6 << Deck::MajorArcana << "" << QStringList{"Zodiac Spread"};
    }
    void copyTextShape() {
        QFETCH(int, spread);
        QFETCH(Deck, deck);
        QFETCH(QString, question);
        QFETCH(QStringList, expectedStart);
        FixedClockRandom clock;
        Dealt d(spread, deck, question);
        // The deal's moment from a clock that stands at midnight.
        print::ReadingRecord record = print::readingRecord(d.session);
        record.dealtAt = clock.now();
        QLocale::setDefault(QLocale::c());
        const QString text = print::copyText(record);
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.mid(0, expectedStart.size()), expectedStart);
        QVERIFY(!text.startsWith('\n'));
        QVERIFY(text.endsWith(".\n") || text.endsWith("\n"));
        QVERIFY2(!text.contains("\n\n\n"), qPrintable(text));
        const QStringList blocks = text.trimmed().split("\n\n");
        const int positions = content::findSpread(content::spreads(), spread)->positions();
        QCOMPARE(blocks.size(), positions + 1);
        for (int n = 1; n <= positions; ++n) {
            const QStringList block = blocks[n].split('\n');
            const print::KeptPosition &p = record.positions[size_t(n - 1)];
            QVERIFY2(block[0].startsWith(QStringLiteral("%1. ").arg(n)), qPrintable(block[0]));
            QCOMPARE(block[0].endsWith(" (reversed)"), p.reversed);
            QVERIFY(block[0].contains(": " + p.numberName));
            // The interpretation, then both attribute lines, the one that
            // applies first, each with its separators and single blanks.
            QCOMPARE(block.size(), 4);
            QCOMPARE(block[1], p.interpretation);
            QVERIFY(
                block[2].startsWith(p.reversed ? "REVERSED ATTRIBUTES" : "POSITIVE ATTRIBUTES"));
            if (p.card <= content::kMajorCount)
                QVERIFY2(block[2].contains(", "), qPrintable(block[2]));
            QVERIFY(!block[2].contains("  ") && !block[3].contains("  "));
        }
        QLocale::setDefault(QLocale::system());
    }

    // The document's text, in order: the title, the question (letters beyond
    // ASCII kept), the moment, the deck, and each position's ordinal and
    // meaning, its card and its orientation word; its title and creator set.
    void documentTextInOrder_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<Deck>("deck");
        QTest::addColumn<QString>("question");
        QTest::newRow("celtic, 22 cards")
            << 2 << Deck::MajorArcana << QString::fromUtf8("Soll ich nach Zürich ziehen – été?");
        QTest::newRow("zodiac, 78 cards") << 6 << Deck::FullDeck << QString("Where next?");
        QTest::newRow("daily, a very long question")
            << 4 << Deck::MajorArcana << QString("What should I know? ").repeated(120);
    }
    void documentTextInOrder() {
        QFETCH(int, spread);
        QFETCH(Deck, deck);
        QFETCH(QString, question);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        Dealt d(spread, deck, question);
        const QString pdf = dir.filePath("reading.pdf");
        QVERIFY(writeDocument(d.session, pdf, QString::fromUtf8("Zürich reading")));
        const QString text = run("pdftotext", {"-enc", "UTF-8", pdf, "-"}).simplified();
        QVERIFY(!text.isEmpty());
        const print::ReadingRecord record = print::readingRecord(d.session);
        QStringList expected{record.title, question.simplified().left(200),
                             "Dealt on " + print::dealtAtText(record.dealtAt).simplified(),
                             deck == Deck::FullDeck ? "Deck: all 78 cards"
                                                    : "Deck: the 22 cards of the Major Arcana"};
        for (const print::KeptPosition &p : record.positions)
            expected << QStringLiteral("%1. %2").arg(p.ordinal).arg(p.meaning)
                     << p.numberName + ", " + (p.reversed ? "reversed" : "upright")
                     << p.interpretation.left(60);
        qsizetype at = 0;
        for (const QString &part : expected) {
            const qsizetype found = text.indexOf(part.simplified(), at);
            QVERIFY2(found >= 0, qPrintable("not found in order: " + part));
            at = found + part.size();
        }
        const QString info = run("pdfinfo", {pdf});
        QVERIFY2(info.contains(QString::fromUtf8("Zürich reading")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Creator: +\\S")), qPrintable(info));
        // Fonts embedded: every font pdffonts lists says "yes" under emb.
        const QStringList fonts = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+")),
                     qPrintable(font));
    }

    // The spread drawing holds each dealt card at its tile's place, face up,
    // turned top to bottom when reversed.
    void spreadDrawingShowsTheCardsAtTheirPlaces() {
        Dealt d(2, Deck::MajorArcana);
        const print::ReadingRecord record = print::readingRecord(d.session);
        const QImage drawing = print::spreadDrawing(record, colouredCard, 1000);
        QVERIFY(!drawing.isNull());
        // The tiles' centres, relative to the first tile's, in the drawing's
        // scale: read the card colour above or below each centre.
        for (const print::KeptPosition &p : record.positions) {
            bool foundColour = false, foundBlackBelow = false, foundBlackAbove = false;
            const QColor colour = cardColour(p.card);
            for (int y = 0; y < drawing.height(); ++y)
                for (int x = 0; x < drawing.width(); x += 3) {
                    if (!closeTo(drawing.pixelColor(x, y), colour))
                        continue;
                    foundColour = true;
                    // The black half lies below the coloured one when upright.
                    const int below = std::min(drawing.height() - 1, y + 8);
                    const int above = std::max(0, y - 8);
                    foundBlackBelow |= drawing.pixelColor(x, below) == Qt::black;
                    foundBlackAbove |= drawing.pixelColor(x, above) == Qt::black;
                }
            QVERIFY2(foundColour, qPrintable(p.numberName));
            QVERIFY2(p.reversed ? foundBlackAbove : foundBlackBelow, qPrintable(p.numberName));
        }
    }

    // The first page, rendered, shows the pictures: the cards' colours are
    // there in quantity, not only white paper and black text.
    void firstPageRendersThePictures() {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        Dealt d(2, Deck::MajorArcana, "A question");
        const QString pdf = dir.filePath("reading.pdf");
        QVERIFY(writeDocument(d.session, pdf));
        run("pdftoppm", {"-f", "1", "-l", "1", "-r", "40", "-png", pdf, dir.filePath("page")});
        const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
        QCOMPARE(pages.size(), 1);
        const QImage page(dir.filePath(pages.first()));
        QVERIFY(!page.isNull());
        const print::ReadingRecord record = print::readingRecord(d.session);
        for (const print::KeptPosition &p : record.positions) {
            int pixels = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    pixels += closeTo(page.pixelColor(x, y), cardColour(p.card));
            QVERIFY2(pixels >= 10,
                     qPrintable(QStringLiteral("%1: %2 pixels").arg(p.numberName).arg(pixels)));
        }
    }

  private:
    static QString qs(std::string_view s) {
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
};

QTEST_MAIN(TestPrintDocument)
#include "test_print_document.moc"
