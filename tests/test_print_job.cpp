// The print job on a recording printer: exact lines and page breaks of whole
// printouts, the page plan of every spread, faults at each printer call; and the
// Qt line printer writing a PDF that is read back.
#include "content/general.h"
#include "content/headings.h"
#include "content/lifearea.h"
#include "content/spreads.h"
#include "platform/lineprinter.h"
#include "print/printedtext.h"
#include "print/printjob.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Records every call; the call numbered failAt (from 0) fails and is recorded.
class RecordingPrinter : public LinePrinter {
  public:
    explicit RecordingPrinter(int failAt = -1) : m_failAt(failAt) {}
    std::vector<std::string> calls;
    int aborts = 0;

    bool setFontSize(int points) override { return record("font " + std::to_string(points)); }
    bool printLine(std::string_view line) override { return record("line " + std::string(line)); }
    bool newPage() override { return record("page"); }
    bool endDocument() override { return record("end"); }
    void abortDocument() override { ++aborts; }

    // The printed lines, one vector per page.
    std::vector<Lines> pages() const {
        std::vector<Lines> out(1);
        for (const std::string &c : calls) {
            if (c == "page")
                out.emplace_back();
            else if (c.starts_with("line "))
                out.back().push_back(c.substr(5));
        }
        return out;
    }

  private:
    bool record(std::string call) {
        calls.push_back(std::move(call));
        return int(calls.size()) - 1 != m_failAt;
    }
    int m_failAt;
};

QString show(const Lines &lines) {
    QStringList out;
    for (const std::string &l : lines)
        out << QString::fromStdString('"' + l + '"');
    return out.join('\n');
}

#define COMPARE_LINES(actual, ...)                                                                 \
    do {                                                                                           \
        const Lines a_ = (actual), e_ = (__VA_ARGS__);                                             \
        if (a_ != e_)                                                                              \
            QFAIL(qPrintable("got\n" + show(a_) + "\nexpected\n" + show(e_)));                     \
    } while (0)

// Cards 1..13 upright, life areas 1..12, as a deal might leave them.
ReadingState dealt(int spreadCode) {
    ReadingState s;
    s.SpreadCode = int16_t(spreadCode);
    s.Option1 = true;
    for (int n = 1; n <= 13; ++n) {
        s.PositionCard[n] = int16_t(n);
        s.PositionOrientation[n] = n % 2 ? 1 : 2;
    }
    for (int k = 1; k <= 12; ++k)
        s.PositionHouse[k] = k;
    return s;
}

std::string heading(int spread, int position) {
    return std::string(content::positionHeading(spread, position)->text);
}

Lines blanks(int n) {
    return Lines(n, "");
}

Lines operator+(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class TestPrintJob : public QObject {
    Q_OBJECT
  private slots:
    void dailyHoroscope();
    void spreadPlans_data();
    void spreadPlans();
    void undealtReading();
    void eachPositionSetsItsOwnLifeArea();
    void deckIsReadWhilePrinting();
    void faultStopsTheJob();
    void qtPrinterWritesPdf();
};

void TestPrintJob::dailyHoroscope() {
    ReadingState s = dealt(4);
    s.PositionCard[1] = 1;
    s.PositionOrientation[1] = 1;
    s.PositionHouse[1] = 1;
    RecordingPrinter printer;
    QVERIFY(print::PSetup(s, printer));

    QCOMPARE(printer.calls.front(), std::string("font 10"));
    QCOMPARE(printer.calls.back(), std::string("end"));
    QCOMPARE(printer.aborts, 0);
    const Lines expected = blanks(5) + Lines{"Your Daily Horoscope", ""} + blanks(2) +
                           Lines{"1  The Magician",
                                 "The Magus of Power",
                                 "",
                                 "POSITIVE ATTRIBUTES OF  WILL MASTERY AND SKILL EDUCATION",
                                 "FATE HEALING HEALTH LAW SCHOLARSHIP",
                                 "",
                                 "YOUR HOROSCOPE FOR THE DAY:",
                                 "",
                                 "YOU MAY BE BLESSED WITH DIVINE KNOWLEDGE. IF YOUR",
                                 "EGO HAS BEEN HURT IN THE PAST, IT WILL BE HEALED",
                                 "SOON. YOUR TEMPERAMENT WILL CHANGE WHICH WILL ALLOW",
                                 "YOU TO DETERMINE YOUR OWN FATE. YOU MAY BE INCLINED",
                                 "TOWARD SCHOLARSHIP. EDUCATIONAL PURSUITS WILL BE",
                                 "EASIER."};
    QCOMPARE(printer.pages().size(), size_t(1));
    COMPARE_LINES(printer.pages()[0], expected);
    QCOMPARE(s.CurrentHouse, 1);

    // The job keeps nothing between runs: the same state prints the same document.
    RecordingPrinter again;
    QVERIFY(print::PSetup(s, again));
    QCOMPARE(again.calls, printer.calls);
}

void TestPrintJob::spreadPlans_data() {
    QTest::addColumn<int>("spread");
    QTest::addColumn<QString>("title");
    QTest::addColumn<std::vector<int>>("perPage");

    const QString qa = "A Question and Answer or a Horoscope using the ";
    QTest::newRow("1") << 1 << qa + "Star Spread" << std::vector<int>{3, 2};
    QTest::newRow("2") << 2 << qa + "Celtic Cross Spread" << std::vector<int>{3, 3, 3, 1};
    QTest::newRow("3") << 3 << "A Question asked and Answered using the Question and Answer Spread"
                       << std::vector<int>{3, 3, 1};
    QTest::newRow("4") << 4 << "Your Daily Horoscope" << std::vector<int>{1};
    QTest::newRow("5") << 5 << qa + "3 Card Past, Present Future Spread" << std::vector<int>{3};
    QTest::newRow("6") << 6 << "Your Horoscope for the given time using the Zodiac Spread"
                       << std::vector<int>{3, 3, 3, 3, 1};
    QTest::newRow("7") << 7 << qa + "Planetary Spread" << std::vector<int>{3, 3, 2};
    QTest::newRow("8") << 8 << qa + "French Cross Spread" << std::vector<int>{3, 2};
    QTest::newRow("9") << 9 << qa + "Consequences Spread" << std::vector<int>{3, 3, 1};
    QTest::newRow("10") << 10 << "Your Weekly Horoscope" << std::vector<int>{3, 3, 1};
    QTest::newRow("11") << 11 << qa + "9 Card Past, Presnt, Future Spread"
                        << std::vector<int>{3, 3, 3};
}

void TestPrintJob::spreadPlans() {
    QFETCH(int, spread);
    QFETCH(QString, title);
    QFETCH(std::vector<int>, perPage);

    ReadingState s = dealt(spread);
    RecordingPrinter printer;
    QVERIFY(print::PSetup(s, printer));
    QCOMPARE(printer.calls.back(), std::string("end"));

    const auto pages = printer.pages();
    QCOMPARE(pages.size(), perPage.size());
    COMPARE_LINES(Lines(pages[0].begin(), pages[0].begin() + 7),
                  blanks(5) + Lines{title.toStdString(), ""});
    int position = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        const Lines &page = pages[p];
        if (p > 0)
            COMPARE_LINES(Lines(page.begin(), page.begin() + 7), blanks(7));
        // Each block: header, blank + heading, blank, interpretation. The
        // header of the block starts right after the seven top lines.
        size_t at = 7;
        for (int i = 0; i < perPage[p]; ++i, ++position) {
            const Lines header =
                print::headerLines(s.PositionCard[position], s.PositionOrientation[position]);
            COMPARE_LINES(Lines(page.begin() + at, page.begin() + at + header.size()), header);
            at += header.size();
            QCOMPARE(page[at], std::string());
            QCOMPARE(page[at + 1], heading(spread, position));
            QCOMPARE(page[at + 2], std::string());
            at += 3;
            while (at < page.size() && !page[at].empty())
                ++at;
        }
        QCOMPARE(at, page.size());
        QVERIFY(page.size() <= 61);
    }
    QCOMPARE(position - 1, content::spreadByCode(spread)->positions);
}

void TestPrintJob::undealtReading() {
    // Right after start: Celtic Cross, 22-card deck, nothing dealt.
    ReadingState s;
    s.SpreadCode = 2;
    s.Option1 = true;
    RecordingPrinter printer;
    QVERIFY(print::PSetup(s, printer));
    auto block = [](int n) { return blanks(3) + Lines{heading(2, n), ""}; };
    const auto pages = printer.pages();
    QCOMPARE(pages.size(), size_t(4));
    COMPARE_LINES(pages[0], blanks(5) +
                                Lines{"A Question and Answer or a Horoscope using the Celtic Cross "
                                      "Spread",
                                      ""} +
                                block(1) + block(2) + block(3));
    COMPARE_LINES(pages[1], blanks(7) + block(4) + block(5) + block(6));
    COMPARE_LINES(pages[2], blanks(7) + block(7) + block(8) + block(9));
    COMPARE_LINES(pages[3], blanks(7) + block(10));
}

void TestPrintJob::eachPositionSetsItsOwnLifeArea() {
    // French Cross position 2 reads the life area drawn for position 11.
    ReadingState s = dealt(8);
    s.PositionCard[2] = 1;
    s.PositionOrientation[2] = 1;
    s.PositionHouse[2] = 5;
    s.PositionHouse[11] = 1;
    RecordingPrinter printer;
    QVERIFY(print::PSetup(s, printer));
    const Lines page = printer.pages()[0];
    const auto at = std::find(page.begin(), page.end(), heading(8, 2));
    QVERIFY(at != page.end());
    const Lines expected = print::breakLines(content::lifeAreaText(1, 1, 1), 52);
    COMPARE_LINES(Lines(at + 2, at + 2 + expected.size()), expected);

    // Zodiac: fixed life areas; position 13 sets the overview. After the job the
    // working values are those of the last position printed.
    ReadingState z = dealt(6);
    z.PositionCard[13] = 3;
    z.PositionOrientation[13] = 2;
    RecordingPrinter zodiac;
    QVERIFY(print::PSetup(z, zodiac));
    QCOMPARE(z.CurrentHouse, 13);
    QCOMPARE(z.CurrentCard, int16_t(3));
    QCOMPARE(z.CurrentOrientation, 2);
    const Lines last = zodiac.pages().back();
    const Lines overview = print::breakLines(content::lifeAreaText(3, 13, 2), 52);
    COMPARE_LINES(Lines(last.end() - overview.size(), last.end()), overview);
    QCOMPARE(*(last.end() - overview.size() - 2), heading(6, 13));
}

void TestPrintJob::deckIsReadWhilePrinting() {
    // Dealt from the 22-card deck, printed after choosing 78 cards: general texts.
    ReadingState s = dealt(4);
    s.Option1 = false;
    s.Option2 = true;
    s.PositionCard[1] = 1;
    for (int orientation : {1, 2}) {
        s.PositionOrientation[1] = orientation;
        RecordingPrinter printer;
        QVERIFY(print::PSetup(s, printer));
        const Lines page = printer.pages()[0];
        const Lines general = print::breakLines(content::generalText(1), 52);
        COMPARE_LINES(Lines(page.end() - general.size(), page.end()), general);
    }
    // A Minor Arcana card with the 22-card deck prints no interpretation.
    ReadingState m = dealt(4);
    m.PositionCard[1] = 30;
    RecordingPrinter printer;
    QVERIFY(print::PSetup(m, printer));
    const Lines page = printer.pages()[0];
    COMPARE_LINES(Lines(page.end() - 3, page.end()),
                  (Lines{"", "YOUR HOROSCOPE FOR THE DAY:", ""}));
}

void TestPrintJob::faultStopsTheJob() {
    ReadingState clean = dealt(6);
    RecordingPrinter reference;
    QVERIFY(print::PSetup(clean, reference));
    const auto &all = reference.calls;
    QVERIFY(std::count(all.begin(), all.end(), "page") == 4);

    for (int k = 0; k < int(all.size()); ++k) {
        ReadingState s = dealt(6);
        RecordingPrinter printer(k);
        QVERIFY(!print::PSetup(s, printer));
        // Exactly the calls up to the failing one, then the document is discarded.
        QCOMPARE(printer.calls, std::vector<std::string>(all.begin(), all.begin() + k + 1));
        QCOMPARE(printer.aborts, 1);
    }
}

void TestPrintJob::qtPrinterWritesPdf() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("PRINT_KEEP"));
    QVERIFY(dir.isValid());

    // An aborted document leaves nothing behind.
    const QString aborted = dir.filePath("aborted.pdf");
    {
        QtLinePrinter printer(aborted);
        QVERIFY(printer.setFontSize(10));
        QVERIFY(printer.printLine("HALF A DOCUMENT"));
        printer.abortDocument();
        QVERIFY(!printer.printLine("MORE"));
        QVERIFY(!printer.endDocument());
    }
    QVERIFY(!QFileInfo::exists(aborted));

    const QString pdf = dir.filePath("zodiac.pdf");
    ReadingState s = dealt(6);
    {
        QtLinePrinter printer(pdf);
        QVERIFY(print::PSetup(s, printer));
    }
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.filter(QRegularExpression("\\S")).size(), 5);
    QVERIFY(pages[0].contains("Your Horoscope for the given time using the Zodiac Spread"));
    for (int n = 1; n <= 13; ++n)
        QVERIFY2(pages[(n - 1) / 3].contains(QString::fromStdString(heading(6, n))),
                 qPrintable(QString::number(n)));
    QVERIFY(pages[0].contains(
        QRegularExpression("^1\\s+The Magician$", QRegularExpression::MultilineOption)));

    // Blank lines take their place: the first card of page 1 (after 5 blank
    // lines, the title and 3 blank lines) stands as high as that of page 2
    // (after 9 blank lines).
    QProcess b;
    b.start(pdftotext, {"-bbox", pdf, "-"});
    QVERIFY(b.waitForFinished(30000));
    const QString xml = QString::fromUtf8(b.readAllStandardOutput());
    auto top = [&](const QString &word, int page) {
        const qsizetype start = xml.indexOf("<page", page == 1 ? 0 : xml.indexOf("</page>") + 1);
        const QRegularExpression re("yMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
        const auto m = re.match(xml, start);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const double magician = top("Magician", 1), emperor = top("Emperor", 2);
    const double title = top("Zodiac", 1);
    QVERIFY(magician > 0 && emperor > 0 && title > 0);
    QVERIFY(qAbs(magician - emperor) < 0.5);
    QVERIFY(magician - title > 3 * 10);
}

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
