// Printed card texts: line breaking, the card header, the printed wordings and
// the interpretation chosen for a position.
#include "content/catalogue.h"
#include "content/general.h"
#include "content/lifearea.h"
#include "content/printed.h"
#include "print/printedtext.h"

#include "printedlines.h"

#include <QtTest>
#include <string>
#include <vector>

// Registers Lines as a Qt metatype so that the data-driven tests can hold expected line lists in a
// column and read them back with QFETCH.
Q_DECLARE_METATYPE(Lines)

namespace {

// Joins lines with a single blank, so two texts can be compared for wording alone, wherever their
// line breaks fall. For example, {"A", "B"} gives "A B". The separator is added only once the
// result is non-empty, so leading empty lines add no blank.
std::string joined(const Lines &lines) {
    std::string s;
    for (const std::string &l : lines)
        s += (s.empty() ? "" : " ") + l;
    return s;
}

// Builds a ReadingState holding only the working values that the printed interpretation reads:
// card, orientation (1 upright, 2 reversed, as these tests use them), life area, and deck. Every
// other field keeps its default.
ReadingState position(int card, int orientation, int house, bool deck78 = false) {
    ReadingState s;
    s.CurrentCard = int16_t(card);
    s.CurrentOrientation = orientation;
    s.CurrentHouse = house;
    s.deck = deck78 ? Deck::FullDeck : Deck::MajorArcana;
    return s;
}

} // namespace

// Checks the text printed for each card. Each private slot is one test, and each *_data slot
// supplies the rows for the test of the same name.
class TestPrintTexts : public QObject {
    Q_OBJECT
  private slots:
    void breaksLines_data();
    void breaksLines();
    void headers_data();
    void headers();
    void twoLineTitles();
    void everyCardFitsTheHeader();
    void interpretationOfPosition();
    void writtenInterpretationsFitTheirLines();
    void printedWordingsApply();
};

// Each row gives a text, a line width, and the exact lines that breakLines must return for them.
void TestPrintTexts::breaksLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<Lines>("lines");

    // Width 52 is the one used for interpretation text throughout these tests and the print job's
    // tests.
    QTest::newRow("card 22 reversed, life area 3")
        << "IF YOU ARE GOING ON VACATION, TAKE EVERY PRECAUTION. ENSURE THAT ALL ARRANGEMENTS "
           "HAVE BEEN CONFIRMED BEFORE LEAVING HOME. YOUR MEMORY AND LOGIC ARE VULNERABLE TO "
           "FORGETFULNESS AND MISGUIDANCE. DO NOT YIELD TO HIGH PRESSURE TACTICS OF "
           "BUSINESSMEN, RELATIVES OR COMMUNICATIONS. "
        << 52
        << Lines{"IF YOU ARE GOING ON VACATION, TAKE EVERY PRECAUTION.",
                 "ENSURE THAT ALL ARRANGEMENTS HAVE BEEN CONFIRMED",
                 "BEFORE LEAVING HOME. YOUR MEMORY AND LOGIC ARE",
                 "VULNERABLE TO FORGETFULNESS AND MISGUIDANCE. DO NOT",
                 "YIELD TO HIGH PRESSURE TACTICS OF BUSINESSMEN,",
                 "RELATIVES OR COMMUNICATIONS."};
    // Width 56 is the bound for attribute lines that everyCardFitsTheHeader checks for every card.
    QTest::newRow("attributes of card 22 reversed")
        << "REVERSED ATTRIBUTES OF  RECKLESS IMPULSIVE UNPROTECTED MISGUIDANCE POOR JUDGEMENT "
           "TACTLESSNESS VULNERABILITY"
        << 56
        << Lines{"REVERSED ATTRIBUTES OF  RECKLESS IMPULSIVE UNPROTECTED",
                 "MISGUIDANCE POOR JUDGEMENT TACTLESSNESS VULNERABILITY"};
    QTest::newRow("double blank inside a line stays")
        << "ONE TWO.  THREE FOUR" << 52 << Lines{"ONE TWO.  THREE FOUR"};
    // Kept as it stands, "AAAA.  BBBB" is 11 characters, one over the width of 10. The line
    // therefore breaks at the double blank.
    QTest::newRow("double blank counts towards the width")
        << "AAAA.  BBBB" << 10 << Lines{"AAAA.", "BBBB"};
    // With its inner blanks kept, "AAAA   BBBB" would be 11 characters, which is over 9. So it
    // breaks, and the blanks at the break vanish along with the leading and trailing ones. "BBBB
    // CC" is 7 characters and fits.
    QTest::newRow("blanks at a break and at both ends are dropped")
        << "  AAAA   BBBB CC  " << 9 << Lines{"AAAA", "BBBB CC"};
    QTest::newRow("exact width fits") << "AAAA BBBB" << 9 << Lines{"AAAA BBBB"};
    // A word wider than the line is not split. It takes a line of its own, and the words around it
    // still break normally.
    QTest::newRow("a word longer than the width stands alone")
        << "AB CDEFGHIJ K" << 4 << Lines{"AB", "CDEFGHIJ", "K"};
    // "ÉTÉ À CÔTÉ" has 10 letters but 15 UTF-8 bytes, since five of its letters take two bytes
    // each. It fits on one line only if the width counts letters rather than bytes.
    QTest::newRow("letters beyond ASCII count once")
        << QString::fromUtf8("\u00c9T\u00c9 \u00c0 C\u00d4T\u00c9") << 10
        << Lines{"\u00c9T\u00c9 \u00c0 C\u00d4T\u00c9"};
    QTest::newRow("blank text") << "   " << 52 << Lines{};
    QTest::newRow("empty text") << "" << 52 << Lines{};
}

// toStdString yields UTF-8, so the non-ASCII row reaches breakLines as multi-byte text.
void TestPrintTexts::breaksLines() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(Lines, lines);
    COMPARE_LINES(print::breakLines(text.toStdString(), width), lines);
}

// A header is two blank lines, then the number and name, one or two title lines, a blank line, and
// the attribute lines broken at 56.
void TestPrintTexts::headers_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("22 reversed") << 22 << 2
                                 << Lines{"",
                                          "",
                                          "22  The Fool",
                                          "The Spirit of the Aether",
                                          "",
                                          "REVERSED ATTRIBUTES OF  RECKLESS IMPULSIVE UNPROTECTED",
                                          "MISGUIDANCE POOR JUDGEMENT TACTLESSNESS VULNERABILITY"};
    QTest::newRow("1 upright") << 1 << 1
                               << Lines{"",
                                        "",
                                        "1  The Magician",
                                        "The Magus of Power",
                                        "",
                                        "POSITIVE ATTRIBUTES OF  WILL MASTERY AND SKILL EDUCATION",
                                        "FATE HEALING HEALTH LAW SCHOLARSHIP"};
    // Rows marked "printed wording" expect the text after the printed-wording substitutions, not
    // the raw catalogue entry.
    QTest::newRow("10 reversed: printed wording")
        << 10 << 2
        << Lines{"",
                 "",
                 "10  Wheel of Fortune",
                 "The Lord of the Forces of Life",
                 "",
                 "REVERSED ATTRIBUTES OF  SAME AS ABOVE OVER A LONGER TIME",
                 "APATHETIC CRUEL DISPASSIONATE INDISCRET INDIFFERENT"};
    QTest::newRow("2 reversed: printed wording")
        << 2 << 2
        << Lines{"",
                 "",
                 "2  The High Priestess",
                 "The Priestess of the Silver Star",
                 "",
                 "REVERSED ATTRIBUTES OF  POSSESSIVE SHALLOWNESS CONCEIT",
                 "SECRETS REVEALED IGNORANCE BLIND PASSION"};
    QTest::newRow("8 upright: two title lines")
        << 8 << 1
        << Lines{"",
                 "",
                 "8  Strength",
                 "Fortitude",
                 "The Daughter of the Sword",
                 "",
                 "POSITIVE ATTRIBUTES OF  COURAGE INNER STRENGTH",
                 "COMPASSION PATIENCE SELF-DISCIPLINE ENERGY RESOLVE"};
    QTest::newRow("64 reversed: one attribute line")
        << 64 << 2
        << Lines{"",
                 "",
                 "64  Ten Swords",
                 "The Lord of Ruin",
                 "",
                 "REVERSED ATTRIBUTES OF  VIOLENT AND UNEXPECTED CHANGES."};
    QTest::newRow("27 upright: Minor Arcana keep commas")
        << 27 << 1
        << Lines{"",
                 "",
                 "27  Ace of Batons",
                 "The Root of the Powers of Fire",
                 "",
                 "POSITIVE ATTRIBUTES OF  NEW BEGINNING, AGGRESSION OR",
                 "INNOVATION RESULTING IN SUCCESS."};
    QTest::newRow("45 upright: no comma after DISAPPOINTMENT")
        << 45 << 1
        << Lines{"",
                 "",
                 "45  Five Cups",
                 "The Lord of Loss in Pleasure",
                 "",
                 "POSITIVE ATTRIBUTES OF  REGRET AND DISAPPOINTMENT YET",
                 "NOT ALL IS LOST. SORROW OVER WHAT IS GONE."};
    // Card numbers outside the catalogue (0, 79, -1) still yield the two leading blank lines and
    // nothing else.
    QTest::newRow("card 0") << 0 << 1 << Lines{"", ""};
    QTest::newRow("card 79") << 79 << 2 << Lines{"", ""};
    QTest::newRow("card -1") << -1 << 1 << Lines{"", ""};
}

void TestPrintTexts::headers() {
    QFETCH(int, card);
    QFETCH(int, orientation);
    QFETCH(Lines, lines);
    COMPARE_LINES(print::headerLines(card, orientation), lines);
}

// Only the nine cards listed here print their title over two lines. Every other card must print
// its catalogue title unchanged as a single line.
void TestPrintTexts::twoLineTitles() {
    const std::map<int, Lines> twoLines = {
        {4, {"Son of the Morning;", "Chief among the Mighty"}},
        {5, {"The Pope", "The Magus of the Eternal"}},
        {6, {"The Children of the Voice", "The Oracle of the Gods"}},
        {7, {"The Child of the Waters", "The Lord of the Triumph"}},
        {8, {"Fortitude", "The Daughter of the Sword"}},
        {11, {"The Daughter of the Truth", "The Ruler of the Balance"}},
        {14, {"Daughter of the Reconcilers", "The Bringer Forth of Life"}},
        {15, {"The Lord of the Gates", "Child of the Forces of Time"}},
        {17, {"The Daughter of Firmament", "Dweller between the Waters"}},
    };
    for (int card = 1; card <= content::kCardCount; ++card) {
        const auto it = twoLines.find(card);
        const Lines expected =
            it != twoLines.end() ? it->second : Lines{std::string(content::cardEntry(card)->title)};
        COMPARE_LINES(print::printedTitleLines(card), expected);
    }
}

void TestPrintTexts::everyCardFitsTheHeader() {
    // The page plan counts on at most 8 header lines and 1..2 attribute lines.
    for (int card = 1; card <= content::kCardCount; ++card) {
        for (int orientation : {1, 2}) {
            const Lines attrs = print::printedAttributeLines(card, orientation);
            const QString where =
                QStringLiteral("card %1 orientation %2").arg(card).arg(orientation);
            QVERIFY2(attrs.size() == 1 || attrs.size() == 2, qPrintable(where));
            for (const std::string &l : attrs)
                QVERIFY2(l.size() <= 56, qPrintable(where));
            QVERIFY2(print::headerLines(card, orientation).size() <= 8, qPrintable(where));
            // Only the first 22 characters of the lead-in are compared, which is exactly "POSITIVE
            // ATTRIBUTES OF" or "REVERSED ATTRIBUTES OF". The blanks after it are therefore not
            // checked, and card 15 below is allowed a single blank before DESIRE.
            const std::string lead(orientation == 1 ? content::kPositiveLeadIn.substr(0, 22)
                                                    : content::kReversedLeadIn.substr(0, 22));
            QVERIFY2(attrs.front().starts_with(lead), qPrintable(where));
            // Major Arcana attribute lines carry no commas, while Minor Arcana lines keep theirs
            // (see row 27 above).
            if (card <= content::kMajorCount)
                QVERIFY2(joined(attrs).find(',') == std::string::npos, qPrintable(where));
        }
    }
    // Card 4's attributes exceed one line of 56, so they are joined here to check the whole
    // wording in one comparison.
    const Lines upright4 = print::printedAttributeLines(4, 1);
    QCOMPARE(joined(upright4), std::string("POSITIVE ATTRIBUTES OF  AUTHORITY STABILITY LEADERSHIP "
                                           "REASON PROTECTION ORDER A FATHER FIGURE CONVICTION"));
    // The number and the name are separated by two blanks, across the Cups court cards and up to
    // card 78.
    QCOMPARE(print::printedNumberName(39), std::string("39  Knight of Cups"));
    QCOMPARE(print::printedNumberName(40), std::string("40  Page of Cups"));
    QCOMPARE(print::printedNumberName(78), std::string("78  Ten Pentacles"));
    QVERIFY(
        print::printedAttributeLines(15, 1).front().starts_with("POSITIVE ATTRIBUTES OF DESIRE"));
}

void TestPrintTexts::interpretationOfPosition() {
    const Lines card1House1{"YOU MAY BE BLESSED WITH DIVINE KNOWLEDGE. IF YOUR",
                            "EGO HAS BEEN HURT IN THE PAST, IT WILL BE HEALED",
                            "SOON. YOUR TEMPERAMENT WILL CHANGE WHICH WILL ALLOW",
                            "YOU TO DETERMINE YOUR OWN FATE. YOU MAY BE INCLINED",
                            "TOWARD SCHOLARSHIP. EDUCATIONAL PURSUITS WILL BE",
                            "EASIER."};
    // With the 22-card deck, the text comes from the life-area table for card, life area and
    // orientation, broken at 52 characters.
    COMPARE_LINES(print::interpretationLines(position(1, 1, 1)), card1House1);

    // Reversed, another life area and the overview row give their own texts.
    const Lines reversed = print::interpretationLines(position(1, 2, 1));
    QVERIFY(!reversed.empty() && reversed != card1House1);
    const Lines overview = print::interpretationLines(position(1, 1, 13));
    // Life area 13 is the overview row. It is compared by wording only, so its line breaks are not
    // fixed here.
    QCOMPARE(joined(overview), joined(print::breakLines(content::lifeAreaText(1, 13, 1), 52)));

    // 78-card deck: the general text whatever orientation and life area.
    const Lines general = print::breakLines(content::generalText(1), 52);
    // With the 78-card deck, both orientation and life area are ignored: card 1 reversed in life
    // area 7 prints the same general text as card 1 upright in life area 1.
    COMPARE_LINES(print::interpretationLines(position(1, 1, 1, true)), general);
    COMPARE_LINES(print::interpretationLines(position(1, 2, 7, true)), general);

    // Nothing where the window shows nothing.
    COMPARE_LINES(print::interpretationLines(position(30, 1, 1)), Lines{});
    // Life areas 0 and 14 fall outside 1..13 and give no lines. So do card 0 in either deck and
    // card 79 in the full deck.
    COMPARE_LINES(print::interpretationLines(position(1, 1, 0)), Lines{});
    COMPARE_LINES(print::interpretationLines(position(1, 1, 14)), Lines{});
    COMPARE_LINES(print::interpretationLines(position(0, 1, 1)), Lines{});
    COMPARE_LINES(print::interpretationLines(position(0, 1, 1, true)), Lines{});
    COMPARE_LINES(print::interpretationLines(position(79, 1, 1, true)), Lines{});
}

void TestPrintTexts::writtenInterpretationsFitTheirLines() {
    // The page plan counts on 4..7 lines for a life-area text, 5..7 for a general one.
    for (int card = 1; card <= content::kMajorCount; ++card)
        for (int house = 1; house <= 13; ++house)
            for (int orientation : {1, 2}) {
                // An empty life-area text counts as not yet written and is skipped, so only
                // written texts must meet the bounds.
                if (content::lifeAreaText(card, house, orientation).empty())
                    continue;
                const Lines l = print::interpretationLines(position(card, orientation, house));
                const QString where = QStringLiteral("card %1 house %2 orientation %3")
                                          .arg(card)
                                          .arg(house)
                                          .arg(orientation);
                QVERIFY2(l.size() >= 4 && l.size() <= 7, qPrintable(where));
                for (const std::string &line : l)
                    QVERIFY2(line.size() <= 52, qPrintable(where));
            }
    for (int card = 1; card <= content::kCardCount; ++card) {
        if (content::generalText(card).empty())
            continue;
        // Life area 0 is passed because, with the full deck, the general text does not depend on
        // it.
        const Lines l = print::interpretationLines(position(card, 1, 0, true));
        QVERIFY2(l.size() >= 5 && l.size() <= 7, qPrintable(QString::number(card)));
    }
}

void TestPrintTexts::printedWordingsApply() {
    using content::PrintedSource;
    for (const content::PrintedWording &w : content::printedWordings()) {
        // An entry with orientation 0 applies to both orientations, and it is checked upright.
        const int orientation = w.orientation == 0 ? 1 : w.orientation;
        const int other = orientation == 1 ? 2 : 1;
        Lines printed, otherOrientation;
        std::string_view source;
        switch (w.source) {
        case PrintedSource::Attributes:
            printed = print::printedAttributeLines(w.card, orientation);
            otherOrientation = print::printedAttributeLines(w.card, other);
            source = orientation == 1 ? content::cardEntry(w.card)->positive
                                      : content::cardEntry(w.card)->reversed;
            break;
        case PrintedSource::LifeArea:
            // LifeArea entries are looked up through the 22-card deck, so the wording is seen
            // through interpretationLines exactly as it would be printed.
            printed = print::interpretationLines(position(w.card, orientation, w.house));
            otherOrientation = print::interpretationLines(position(w.card, other, w.house));
            source = content::lifeAreaText(w.card, w.house, orientation);
            break;
        case PrintedSource::General:
            // General entries have no reversed variant, so otherOrientation stays empty and the
            // check against it below passes trivially.
            printed = print::interpretationLines(position(w.card, orientation, 0, true));
            source = content::generalText(w.card);
            break;
        }
        if (source.empty())
            continue; // the text is not written yet
        const QString where = QStringLiteral("card %1: %2").arg(w.card).arg(w.to.data());
        const std::string text = joined(printed);
        // Texts are joined before searching, so a replacement that straddles a line break is still
        // found.
        QVERIFY2(text.find(w.to) != std::string::npos, qPrintable(where));
        // The old wording must be gone, unless it is contained in the new one, in which case it is
        // found there and the check is skipped.
        if (w.to.find(w.from) == std::string_view::npos)
            QVERIFY2(text.find(w.from) == std::string::npos, qPrintable(where));
        // An entry bound to one orientation must leave the other orientation's text without its
        // replacement.
        if (w.orientation != 0)
            QVERIFY2(joined(otherOrientation).find(w.to) == std::string::npos, qPrintable(where));
    }
    // Another row of the same table keeps the window's wording.
    const std::string row3 = joined(print::interpretationLines(position(3, 1, 4)));
    QCOMPARE(row3, joined(print::breakLines(content::lifeAreaText(3, 4, 1), 52)));
    // Two wordings in one text both apply.
    const std::string row2 = joined(print::interpretationLines(position(3, 1, 2)));
    // Both possessive wordings in life area 2 of card 3 must appear, and none may keep a detached
    // " 'S".
    QVERIFY(row2.find("WOMEN'S") != std::string::npos && row2.find("LIFE'S") != std::string::npos);
    QVERIFY(row2.find(" 'S") == std::string::npos);
    // A general text whose wording is written elsewhere is applied by card.
    QCOMPARE(
        print::applyWordings("MONEY FOR WEALTH THE WEALTH GROWS", 65, PrintedSource::General, 2),
        std::string("MONEY FOR WEALTH. THE WEALTH GROWS"));
    // The same text for card 64 stays unchanged, so the added period is tied to card 65 alone.
    QCOMPARE(
        print::applyWordings("MONEY FOR WEALTH THE WEALTH GROWS", 64, PrintedSource::General, 2),
        std::string("MONEY FOR WEALTH THE WEALTH GROWS"));
    // The trailing argument restricts the wording to one life area: card 15 in life area 10 reads
    // HOUSE, while life area 9 keeps POSITION.
    QCOMPARE(print::applyWordings("YOU ARE IN THIS POSITION", 15, PrintedSource::LifeArea, 1, 10),
             std::string("YOU ARE IN THIS HOUSE"));
    QCOMPARE(print::applyWordings("YOU ARE IN THIS POSITION", 15, PrintedSource::LifeArea, 1, 9),
             std::string("YOU ARE IN THIS POSITION"));
}

// These tests draw nothing, so the runner starts without a GUI application.
QTEST_GUILESS_MAIN(TestPrintTexts)
#include "test_print_texts.moc"
