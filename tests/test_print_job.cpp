// The print job on a recording printer: exact lines and page breaks of whole
// printouts, the page plan of every spread, faults at each printer call; and the
// Qt line printer writing a PDF that is read back.
#include "content/general.h"
#include "content/lifearea.h"
#include "content/spreads.h"
#include "lockedfolder.h"
#include "platform/lineprinter.h"
#include "print/printedtext.h"
#include "print/printjob.h"
#include "readingfixture.h"

#include "printedlines.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QtTest>
#include <clocale>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// What a scripted deal lays out: cards 1..13, keys 1..12, odd positions
// upright and even ones reversed, unless a test says otherwise.
struct Table {
    std::array<int, 13> cards{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::array<int, 12> houses{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::array<int, 13> orientations{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
    Deck deck = Deck::MajorArcana;
};

// A session with the table's reading dealt in a spread.
struct Dealt {
    explicit Dealt(int spread, const Table &t = {})
        : random(dealScript(t.cards, t.houses, t.orientations, deckSize(t.deck))), session(random) {
        session.setDeck(t.deck);
        session.chooseSpread(spread);
        session.deal();
    }
    ScriptedRandom random;
    reading::ReadingSession session;
};

std::string heading(int spread, int position) {
    return std::string(content::findSpread(content::spreads(), spread)->heading(position)->text);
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
    void deckOfTheDealIsPrinted();
    void faultStopsTheJob();
    void qtPrinterWritesPdf();
    void readingTextIsThePrintout();
    void pdfHoldsThePrintout_data();
    void pdfHoldsThePrintout();
    void pdfIntoReadOnlyFolderLeavesNoFile();
    void paperFollowsTheLocale();
};

void TestPrintJob::dailyHoroscope() {
    Dealt d(4);
    RecordingPrinter printer;
    QVERIFY(print::PSetup(d.session, printer));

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
    QCOMPARE(d.session.state().CurrentHouse, 1);

    // The job keeps nothing between runs: the same state prints the same document.
    RecordingPrinter again;
    QVERIFY(print::PSetup(d.session, again));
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

    Dealt d(spread);
    const ReadingState &s = d.session.state();
    RecordingPrinter printer;
    QVERIFY(print::PSetup(d.session, printer));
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
    QCOMPARE(position - 1, d.session.spread().positions());
}

void TestPrintJob::undealtReading() {
    // Right after start: Celtic Cross, 22-card deck, nothing dealt.
    FixedClockRandom clock;
    reading::ReadingSession session(clock);
    RecordingPrinter printer;
    QVERIFY(print::PSetup(session, printer));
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
    Table t;
    t.cards[1] = 1;
    t.cards[0] = 2;
    t.orientations[1] = 1;
    t.houses[1] = 5;
    t.houses[10] = 1;
    Dealt d(8, t);
    RecordingPrinter printer;
    QVERIFY(print::PSetup(d.session, printer));
    const Lines page = printer.pages()[0];
    const auto at = std::find(page.begin(), page.end(), heading(8, 2));
    QVERIFY(at != page.end());
    const Lines expected = print::breakLines(content::lifeAreaText(1, 1, 1), 52);
    COMPARE_LINES(Lines(at + 2, at + 2 + expected.size()), expected);

    // Zodiac: fixed life areas; position 13 sets the overview. After the job the
    // working values are those of the last position printed.
    Table zt;
    zt.cards[12] = 3;
    zt.cards[2] = 13;
    zt.orientations[12] = 2;
    Dealt dz(6, zt);
    const ReadingState &z = dz.session.state();
    RecordingPrinter zodiac;
    QVERIFY(print::PSetup(dz.session, zodiac));
    QCOMPARE(z.CurrentHouse, 13);
    QCOMPARE(z.CurrentCard, int16_t(3));
    QCOMPARE(z.CurrentOrientation, 2);
    const Lines last = zodiac.pages().back();
    const Lines overview = print::breakLines(content::lifeAreaText(3, 13, 2), 52);
    COMPARE_LINES(Lines(last.end() - overview.size(), last.end()), overview);
    QCOMPARE(*(last.end() - overview.size() - 2), heading(6, 13));
}

void TestPrintJob::deckOfTheDealIsPrinted() {
    // Dealt from one deck, printed after choosing the other: the printout is
    // the one of the deck the reading was dealt from.
    for (const Deck dealtFrom : {Deck::MajorArcana, Deck::FullDeck}) {
        Table t;
        t.deck = dealtFrom;
        t.cards[0] = dealtFrom == Deck::FullDeck ? 30 : 1;
        Dealt d(4, t);
        RecordingPrinter before;
        QVERIFY(print::PSetup(d.session, before));
        d.session.setDeck(dealtFrom == Deck::FullDeck ? Deck::MajorArcana : Deck::FullDeck);
        RecordingPrinter after;
        QVERIFY(print::PSetup(d.session, after));
        QCOMPARE(after.calls, before.calls);
        // The interpretation is printed: a 78-card reading's Minor card keeps
        // its general text.
        const Lines page = after.pages()[0];
        const std::string_view expected = dealtFrom == Deck::FullDeck
                                              ? content::generalText(30)
                                              : d.session.openPosition(1).interpretation;
        const Lines text = print::breakLines(expected, 52);
        QVERIFY(!text.empty());
        COMPARE_LINES(Lines(page.end() - text.size(), page.end()), text);
    }
}

void TestPrintJob::faultStopsTheJob() {
    Dealt clean(6);
    RecordingPrinter reference;
    QVERIFY(print::PSetup(clean.session, reference));
    const auto &all = reference.calls;
    QVERIFY(std::count(all.begin(), all.end(), "page") == 4);

    for (int k = 0; k < int(all.size()); ++k) {
        Dealt d(6);
        RecordingPrinter printer(k);
        QVERIFY(!print::PSetup(d.session, printer));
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

    // Text beyond ASCII is drawn as the tables hold it (UTF-8).
    const QString accents = dir.filePath("accents.pdf");
    {
        QtLinePrinter printer(accents);
        QVERIFY(printer.setFontSize(10));
        QVERIFY(printer.printLine("\u00c9T\u00c9 \u00c0 C\u00d4T\u00c9"));
        QVERIFY(printer.endDocument());
    }
    QProcess a;
    a.start(pdftotext, {accents, "-"});
    QVERIFY(a.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(a.readAllStandardOutput())
                .contains(QString::fromUtf8("\u00c9T\u00c9 \u00c0 C\u00d4T\u00c9")));

    const QString pdf = dir.filePath("zodiac.pdf");
    Dealt d(6);
    {
        QtLinePrinter printer(pdf);
        QVERIFY(print::PSetup(d.session, printer));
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

// The text of a reading holds every printed line of every page, in order, each
// ended by a line feed, bytes as printed (a title in UTF-8 stays as it is).
void TestPrintJob::readingTextIsThePrintout() {
    static constexpr content::Heading kHeadings[] = {
        {"THE FIRST:", 0, 1}, {"THE SECOND:", 0, 2}, {"THE THIRD:", 0, 3}, {"THE FOURTH:", 13, 0}};
    std::vector<content::Spread> table(content::spreads().begin(), content::spreads().end());
    table.push_back({12, "Four", "Four", 12, kHeadings, "Quatre cartes \u2013 \u00e9t\u00e9", {}});
    for (int code : {6, 12}) {
        ScriptedRandom random(plainDealScript(78));
        reading::ReadingSession session(random, table, code);
        session.setDeck(Deck::FullDeck);
        session.deal();
        RecordingPrinter printer;
        QVERIFY(print::PSetup(session, printer));
        std::string expected;
        for (const Lines &page : printer.pages())
            for (const std::string &line : page)
                expected += line + '\n';
        QVERIFY(printer.pages().size() > 1);
        const std::string text = print::readingText(session);
        QCOMPARE(text, expected);
        if (code == 12)
            QVERIFY(text.find("\n\u00e9t\u00e9") == std::string::npos &&
                    text.find("\nQuatre cartes \u2013 \u00e9t\u00e9\n") != std::string::npos);
    }
}

namespace {
// The text of a PDF page by page, as pdftotext reads it with its layout kept;
// empty when pdftotext is missing or fails.
QStringList pdfPages(const QString &pdf) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    return pages;
}

// The lines of a page that hold text, each with its runs of blanks made one
// (a reader of the PDF measures blanks by their width, not their number).
Lines textLines(const QStringList &page) {
    Lines out;
    for (const QString &line : page)
        if (!line.trimmed().isEmpty())
            out.push_back(line.simplified().toStdString());
    return out;
}

Lines textLines(const Lines &page) {
    QStringList lines;
    for (const std::string &line : page)
        lines << QString::fromStdString(line);
    return textLines(lines);
}
} // namespace

// The PDF kept instead of a printout holds the very document a printer is
// handed: the same pages, and on each the same lines in the same order, as
// text a reader can select and search, letters beyond ASCII included.
void TestPrintJob::pdfHoldsThePrintout_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("points");
    QTest::newRow("A4") << int(QPageSize::A4) << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << int(QPageSize::Letter) << "612 x 792 pts (letter)";
}

void TestPrintJob::pdfHoldsThePrintout() {
    QFETCH(int, paper);
    QFETCH(QString, points);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    Dealt d(6);
    print::Document document = print::readingDocument(d.session);
    document.pages.back().push_back("\u00c5ngstr\u00f6m \u00e9t\u00e9 \u00e0 c\u00f4t\u00e9");
    RecordingPrinter recorded;
    QVERIFY(print::printDocument(document, recorded));
    const QString pdf = dir.filePath("zodiac.pdf");
    PdfLinePrinter printer(pdf, QPageSize(QPageSize::PageSizeId(paper)));
    QVERIFY(print::printDocument(document, printer));
    QCOMPARE(printer.failure(), PdfLinePrinter::Failure::None);

    const QStringList pages = pdfPages(pdf);
    const auto expected = recorded.pages();
    QCOMPARE(size_t(pages.size()), expected.size());
    QCOMPARE(pages.size(), 5);
    for (qsizetype p = 0; p < pages.size(); ++p)
        COMPARE_LINES(textLines(pages[p].split('\n')), textLines(expected[size_t(p)]));

    QProcess info;
    info.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(
        facts.contains(QRegularExpression("Page size: +" + QRegularExpression::escape(points))),
        qPrintable(facts));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files) == QStringList{"zodiac.pdf"});
}

// A folder that takes no new file: the writer says so and leaves nothing there,
// neither the PDF nor a temporary file.
void TestPrintJob::pdfIntoReadOnlyFolderLeavesNoFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LockedFolder folder(dir.filePath("locked"));
    if (!folder.locked())
        QSKIP("no folder here refuses new files to this user");
    Dealt d(4);
    PdfLinePrinter printer(folder.path() + "/reading.pdf", QPageSize(QPageSize::A4));
    QVERIFY(!print::PSetup(d.session, printer));
    QCOMPARE(printer.failure(), PdfLinePrinter::Failure::CannotCreate);
    QVERIFY(!printer.errorString().isEmpty());
    QCOMPARE(folder.entries(), QStringList());
}

// The PDF's paper is the one of the user's locale: Letter for a US English
// paper setting, A4 for the C locale. The US locale is compiled by the test
// into a folder of its own, as few systems have it installed.
void TestPrintJob::paperFollowsTheLocale() {
    const QString localedef = QStandardPaths::findExecutable("localedef");
    if (localedef.isEmpty())
        QSKIP("localedef is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess make;
    make.start(localedef, {"-i", "en_US", "-f", "UTF-8", dir.filePath("en_US.UTF-8")});
    if (!make.waitForFinished(120000) || make.exitCode() != 0)
        QSKIP("the en_US locale's sources are not installed");
    const QByteArray before = setlocale(LC_PAPER, nullptr);
    const QByteArray locpath = qgetenv("LOCPATH");
    qputenv("LOCPATH", dir.path().toUtf8());
    const bool us = setlocale(LC_PAPER, "en_US.UTF-8") != nullptr;
    const QPageSize::PageSizeId usPaper = localePaper().id();
    setlocale(LC_PAPER, "C");
    const QPageSize::PageSizeId cPaper = localePaper().id();
    setlocale(LC_PAPER, before.constData());
    if (locpath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", locpath);
    QVERIFY(us);
    QCOMPARE(usPaper, QPageSize::Letter);
    QCOMPARE(cPaper, QPageSize::A4);
}

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
