/*
 * Checks the card catalogue reached through cardEntry and pictureFileName for indices 1 to 78.
 * Each card's number-name is compared with one built from rank and suit tables, its title with a
 * fixed list, and its two attribute lines with fixed wordings, a shape (lead-in, characters,
 * blanks, punctuation, sentences), a limit of two printed lines and uniqueness. Indices outside 1
 * to 78 must give a null entry and an empty picture file name. The test slots share no state and
 * may run in any order.
 */
#include "content/catalogue.h"

#include <QtTest>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using content::cardEntry;
using content::kPositiveLeadIn;
using content::kReversedLeadIn;

namespace {

// Copies a view into a std::string so that QCOMPARE compares and prints both sides as the same
// type.
std::string str(std::string_view s) {
    return std::string(s);
}

// The size test comes first so that the substr start never wraps around below zero. An empty tail
// always matches.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Lines that end in a stored blank after their last full stop.
bool hasTrailingBlank(int index, bool positive) {
    return (index == 61 && !positive) || (index == 70 && positive);
}

// Searching resumes after the inserted text, so a replacement that contains `from` is not replaced
// again. For example, replacing ", " with " " turns "A, B, C" into "A B C".
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Number of lines the printout needs for an attribute line: words are kept
// whole, the blanks between them as stored, at most `width` characters a line.
int printedLineCount(std::string_view text, size_t width) {
    // Leading and trailing blanks are trimmed first. An empty or all-blank text needs 0 lines.
    size_t b = text.find_first_not_of(' ');
    size_t e = text.find_last_not_of(' ');
    if (b == std::string_view::npos)
        return 0;
    text = text.substr(b, e - b + 1);
    int lines = 1;
    size_t lineLength = 0;
    size_t pos = 0;
    // Holds the blanks stored after the previous word, which are added only when the next word
    // joins the same line, so a double blank costs two characters. For example, at width 10, "AB
    // CDE FGHIJ" gives 2, then 2+2+3 = 7, then 7+1+5 = 13 > 10, so the result is 2 lines.
    std::string_view gap;
    while (pos < text.size()) {
        size_t wordEnd = text.find(' ', pos);
        if (wordEnd == std::string_view::npos)
            wordEnd = text.size();
        size_t nextWord = text.find_first_not_of(' ', wordEnd);
        if (nextWord == std::string_view::npos)
            nextWord = text.size();
        size_t word = wordEnd - pos;
        // The first word of a line is placed even when it is longer than the width, so an overlong
        // word never produces an empty line.
        if (lineLength == 0) {
            lineLength = word;
        } else if (lineLength + gap.size() + word <= width) {
            lineLength += gap.size() + word;
        } else {
            ++lines;
            lineLength = word;
        }
        gap = text.substr(wordEnd, nextWord - wordEnd);
        pos = nextWord;
    }
    return lines;
}

// Holds the names of cards 1 to 22 at index minus one, so card 22 is The Fool.
const char *const kMajorNames[22] = {"The Magician",   "The High Priestess",
                                     "The Empress",    "The Emperor",
                                     "The Hierophant", "The Lovers",
                                     "The Chariot",    "Strength",
                                     "The Hermit",     "Wheel of Fortune",
                                     "Justice",        "The Hanged Man",
                                     "Death",          "Temperance",
                                     "The Devil",      "The Tower",
                                     "The Star",       "The Moon",
                                     "The Sun",        "Judgement",
                                     "The World",      "The Fool"};

// Holds the title expected for card i at i - 1. The suit blocks of 14 start at cards 23, 37, 51
// and 65.
const char *const kTitles[78] = {
    "The Magus of Power", "The Priestess of the Silver Star", "The Daughter of the Mighty Ones",
    "Son of the Morning", "The Pope", "The Children of the Voice", "The Child of the Waters",
    "Fortitude, The Daughter of the Sword", "The Prophet of the Eternal",
    "The Lord of the Forces of Life", "The Daughter of the Truth",
    "The Spirit of the Mighty Waters", "The Child of the Great Transformers",
    "Daughter of the Reconcilers", "The Lord of the Gates", "The Lord of the Hosts",
    "The Daughter of Firmament", "The Ruler of Ebb and Flow", "The Lord of Fire",
    "Spirit of the Primal Fire", "The Great One of Time", "The Spirit of the Aether",
    // Batons
    "The Prince of the Chariot of Fire", "The Queen of the Thrones of Flame",
    "The King of the Spirits of Fire", "The Rose of the Palace of Fire",
    "The Root of the Powers of Fire", "The Lord of Domination", "The Lord of Established Strength",
    "The Lord of Perfect Work", "The Lord of Strife", "The Lord of Victory", "The Lord of Valour",
    "The Lord of Swiftness", "The Lord of Great Strength", "The Lord of Oppression",
    // Cups
    "Prince of the Chariots of Water", "Queen of the Thrones of Water",
    "King of the Hosts of the Sea", "The Princess of the Waters", "The Root of the Powers of Water",
    "The Lord of Love", "The Lord of Abundance", "The Lord of Blended Pleasure",
    "The Lord of Loss in Pleasure", "The Lord of Pleasure", "The Lord of Illusionary Success",
    "The Lord of Abandoned Success", "The Lord of Material Happiness",
    "The Lord of Perfected Success",
    // Swords
    "The Prince of the Chariots of Wind", "The Queen of the Thrones of Air",
    "The King of the Spirits of Air", "The Princess of the Rushing Air",
    "The Root of the Powers of Air", "The Lord of Peace Restored", "The Lord of Sorrow",
    "The Lord of Rest", "The Lord of Defeat", "The Lord of Earned Success",
    "The Lord of Unstable Effort", "The Lord of Shortened Force", "The Lord of Dispair and Cruelty",
    "The Lord of Ruin",
    // Pentacles
    "The Prince of the Chariot of Earth", "The Queen of the Thrones of Earth",
    "The Lord of the Fertile Land", "The Rose of the Palace of Earth",
    "The Root of the Powers of Earth", "The Lord of Harmonious Change",
    "The Lord of Material Works", "The Lord of Earthly Power", "The Lord of Material Trouble",
    "The Lord of Material Success", "The Lord of Unfulfilled Success", "The Lord of Prudence",
    "The Lord of Material Gain", "The Lord of Wealth"};

// The card name as the catalogue builds it: court cards and aces "Rank of Suit",
// number cards "Rank Suit".
std::string expectedName(int index) {
    // Callers pass only 1 to 78, so index minus one is always within kMajorNames.
    if (index <= 22)
        return kMajorNames[index - 1];
    static const char *const suits[4] = {"Batons", "Cups", "Swords", "Pentacles"};
    static const char *const ranks[14] = {"King",  "Queen", "Knight", "Page", "Ace",
                                          "Two",   "Three", "Four",   "Five", "Six",
                                          "Seven", "Eight", "Nine",   "Ten"};
    // For example, card 27 gives suit 0 (Batons) and rank 4 (Ace), which is "Ace of Batons". Card
    // 78 gives 55 / 14 = 3 (Pentacles) and 55 % 14 = 13 (Ten), which is "Ten Pentacles".
    int suit = (index - 23) / 14;
    int rank = (index - 23) % 14;
    return std::string(ranks[rank]) + (rank <= 4 ? " of " : " ") + suits[suit];
}

} // namespace

class TestContentCatalogue : public QObject {
    Q_OBJECT
  private slots:
    void namesAndTitlesOfEveryCard() {
        for (int i = 1; i <= 78; ++i) {
            const content::CardEntry *e = cardEntry(i);
            QVERIFY2(e, qPrintable(QString::number(i)));
            QCOMPARE(str(e->numberName), std::to_string(i) + " - " + expectedName(i));
            QCOMPARE(str(e->title), std::string(kTitles[i - 1]));
        }
        // These literal names pin the " of " versus " " rule at the Ace/Two border and at the last
        // card, independently of expectedName.
        QCOMPARE(str(cardEntry(27)->numberName), std::string("27 - Ace of Batons"));
        QCOMPARE(str(cardEntry(28)->numberName), std::string("28 - Two Batons"));
        QCOMPARE(str(cardEntry(78)->numberName), std::string("78 - Ten Pentacles"));
    }

    void fixedAttributeWordings() {
        struct Fixed {
            int index;
            bool positive;
            const char *line;
        };
        // Most entries store two blanks after "OF". Card 15's positive line stores only one, which
        // is why the shape test shortens its lead-in.
        const Fixed fixed[] = {
            {1, true,
             "POSITIVE ATTRIBUTES OF  WILL, MASTERY AND SKILL, EDUCATION, FATE, HEALING, "
             "HEALTH, LAW, SCHOLARSHIP"},
            {1, false,
             "REVERSED ATTRIBUTES OF  TIMID, HESITATION, SHYNESS, CONCEIT, DECEPTION, "
             "MISFORTUNE, PRETENDERS"},
            {10, false,
             "REVERSED ATTRIBUTES OF  CHANGE OF FORTUNE OVER A LONGER PERIOD OF TIME, "
             "APATHETIC, CRUEL, DISPASSIONATE, INDISCRET, INDIFFERENT"},
            {15, true,
             "POSITIVE ATTRIBUTES OF DESIRE FOR MATERIAL OBJECTS, ANNOYANCE, DELAY, "
             "HARASSMENT, IRRITATION, OPPOSITION"},
            {22, true,
             "POSITIVE ATTRIBUTES OF  NEW BEGINNING, ENERGY, OPTIMISM, DIPLOMACY, "
             "GUIDANCE, HUMOR, NAVIGATION, PROTECTION, TACT"},
            {22, false,
             "REVERSED ATTRIBUTES OF  RECKLESS, IMPULSIVE, UNPROTECTED, MISGUIDANCE, "
             "POOR JUDGEMENT, TACTLESSNESS, VULNERABILITY"},
            {23, true,
             "POSITIVE ATTRIBUTES OF  A HONEST LOYAL PERSON DEDICATED TO TRADITIONAL "
             "VALUES. A MEDIATOR OR FATHER FIGURE."},
            {23, false,
             "REVERSED ATTRIBUTES OF  AN INTOLERANT PERSON FILLED WITH PREJUDICE AND "
             "RUTHLESSNESS. INSENSITIVE PERSON."},
            {27, true,
             "POSITIVE ATTRIBUTES OF  NEW BEGINNING, AGGRESSION OR INNOVATION RESULTING "
             "IN SUCCESS."},
            {64, true, "POSITIVE ATTRIBUTES OF  SUDDEN MISFORTUNE. PERSONAL LOSS OR RUIN."},
            {64, false, "REVERSED ATTRIBUTES OF  VIOLENT AND UNEXPECTED CHANGES."},
        };
        for (const Fixed &f : fixed) {
            const content::CardEntry *e = cardEntry(f.index);
            QCOMPARE(str(f.positive ? e->positive : e->reversed), std::string(f.line));
        }

        // Wordings that the printout changes must be present as stored.
        QVERIFY(cardEntry(2)->reversed.find("POSSESSIVENESS") != std::string_view::npos);
        QVERIFY(cardEntry(45)->positive.find("DISAPPOINTMENT,") != std::string_view::npos);
        QVERIFY(endsWith(cardEntry(61)->reversed, ". "));
        QVERIFY(endsWith(cardEntry(70)->positive, ". "));
    }

    void attributeLinesHaveTheirShape() {
        for (int i = 1; i <= 78; ++i) {
            const content::CardEntry *e = cardEntry(i);
            for (bool positive : {true, false}) {
                std::string_view line = positive ? e->positive : e->reversed;
                const std::string where =
                    std::to_string(i) + (positive ? " positive: " : " reversed: ") + str(line);
                const char *msg = where.c_str();

                std::string_view leadIn = positive ? kPositiveLeadIn : kReversedLeadIn;
                // Card 15's positive line has one blank fewer after its lead-in than the others,
                // as its fixed wording shows, so the expected lead-in is cut by one character.
                if (i == 15 && positive)
                    leadIn = leadIn.substr(0, leadIn.size() - 1);
                QVERIFY2(line.substr(0, leadIn.size()) == leadIn, msg);
                std::string_view body = line.substr(leadIn.size());
                // The lead-in must take up every blank before the first attribute word.
                QVERIFY2(!body.empty() && body.front() != ' ', msg);

                if (positive)
                    QVERIFY2(line.size() >= 59 && line.size() <= 118, msg);
                else
                    QVERIFY2(line.size() >= 55 && line.size() <= 127, msg);

                // The body may contain only capitals, blanks, commas, full stops, apostrophes and
                // hyphens.
                for (char c : body)
                    QVERIFY2((c >= 'A' && c <= 'Z') ||
                                 std::string_view(" ,.'-").find(c) != std::string_view::npos,
                             msg);

                // The trailing blank is checked in both directions and then removed, so the
                // double-blank check and the blank-before-punctuation checks see only the inner
                // text.
                QVERIFY2(endsWith(body, " ") == hasTrailingBlank(i, positive), msg);
                if (hasTrailingBlank(i, positive))
                    body.remove_suffix(1);
                QVERIFY2(body.find("  ") == std::string_view::npos, msg);
                QVERIFY2(body.find(" ,") == std::string_view::npos, msg);
                QVERIFY2(body.find(" .") == std::string_view::npos, msg);

                // Cards 1 to 22 store keyword lists, and cards 23 to 78 store sentences.
                if (i <= 22) {
                    // A keyword list: items joined by ", ", no full stop.
                    QVERIFY2(body.find('.') == std::string_view::npos, msg);
                    QVERIFY2(body.back() != ',', msg);
                    for (size_t c = body.find(','); c != std::string_view::npos;
                         c = body.find(',', c + 1))
                        QVERIFY2(c + 1 < body.size() && body[c + 1] == ' ', msg);
                } else {
                    // One to three sentences, each ending in a full stop.
                    QVERIFY2(body.back() == '.', msg);
                    int sentences = 0;
                    for (size_t c = body.find('.'); c != std::string_view::npos;
                         c = body.find('.', c + 1)) {
                        ++sentences;
                        // A full stop must either end the body or be followed by a blank, so "A.B"
                        // fails.
                        QVERIFY2(c + 1 == body.size() || body[c + 1] == ' ', msg);
                    }
                    QVERIFY2(sentences >= 1 && sentences <= 3, msg);
                }
            }
        }
    }

    void attributeLinesFitTwoPrintedLines() {
        // The printout breaks an attribute line at 56 characters into one or two
        // lines, after dropping the commas of the Major Arcana lists and using
        // its own shorter wordings for cards 2 and 10.
        for (int i = 1; i <= 78; ++i) {
            const content::CardEntry *e = cardEntry(i);
            for (std::string_view line : {e->positive, e->reversed}) {
                // The stored line is copied and edited the way the printout edits it. Only the
                // edited copy is broken into lines.
                std::string printed(line);
                if (i <= 22)
                    printed = replaceAll(printed, ", ", " ");
                printed = replaceAll(printed, "POSSESSIVENESS", "POSSESSIVE");
                printed = replaceAll(printed, "CHANGE OF FORTUNE OVER A LONGER PERIOD OF TIME",
                                     "SAME AS ABOVE OVER A LONGER TIME");
                int lines = printedLineCount(printed, 56);
                QVERIFY2(lines == 1 || lines == 2, qPrintable(QString::fromStdString(printed)));

                // Word lengths are measured on the stored line, split at single blanks. A double
                // blank yields a zero-length word, which passes.
                size_t wordStart = 0;
                while (wordStart < line.size()) {
                    size_t wordEnd = line.find(' ', wordStart);
                    if (wordEnd == std::string_view::npos)
                        wordEnd = line.size();
                    QVERIFY2(wordEnd - wordStart <= 18,
                             qPrintable(QString::fromStdString(str(line))));
                    wordStart = wordEnd + 1;
                }
            }
        }
        // This line is 55 characters long (8+1+10+1+2+2+7+1+3+1+10+1+8), just within 56, so it
        // prints as one line.
        QCOMPARE(printedLineCount(cardEntry(64)->reversed, 56), 1);
    }

    void noTwoTextsAlike() {
        // A std::set of string_view compares contents, so insert reports false for a repeated
        // text, even when the repeat is stored in a different place.
        std::set<std::string_view> lines, names, titles;
        for (int i = 1; i <= 78; ++i) {
            const content::CardEntry *e = cardEntry(i);
            QVERIFY2(lines.insert(e->positive).second, qPrintable(QString::number(i)));
            QVERIFY2(lines.insert(e->reversed).second, qPrintable(QString::number(i)));
            // The same attributes under the other lead-in would also be a repeat.
            QVERIFY(e->positive.substr(kPositiveLeadIn.size()) !=
                    e->reversed.substr(kReversedLeadIn.size()));
            QVERIFY(names.insert(e->numberName).second);
            QVERIFY(titles.insert(e->title).second);
        }
        // 78 cards with 2 lines each make 156 entries, which confirms that no insert was rejected.
        QCOMPARE(lines.size(), size_t(156));
    }

    void lookUpAtTheEdges() {
        // The two halves of the catalogue meet between 39 and 40.
        QCOMPARE(str(cardEntry(39)->numberName), std::string("39 - Knight of Cups"));
        QCOMPARE(str(cardEntry(39)->title), std::string("King of the Hosts of the Sea"));
        QCOMPARE(str(cardEntry(40)->numberName), std::string("40 - Page of Cups"));
        QCOMPARE(str(cardEntry(40)->title), std::string("The Princess of the Waters"));
        // The file name is "Card" plus the unpadded index plus ".BMP".
        QCOMPARE(content::pictureFileName(39), std::string("Card39.BMP"));
        QCOMPARE(content::pictureFileName(40), std::string("Card40.BMP"));
        QCOMPARE(content::pictureFileName(1), std::string("Card1.BMP"));
        QCOMPARE(content::pictureFileName(78), std::string("Card78.BMP"));

        // The range includes 0, 79, -1 and the 16-bit limits -32768 and 32767.
        for (int index : {0, 79, -1, -32768, 32767}) {
            QVERIFY(cardEntry(index) == nullptr);
            QVERIFY(content::pictureFileName(index).empty());
        }
    }
};

// A GUI-less Qt main is enough, because these tests only read catalogue data.
QTEST_GUILESS_MAIN(TestContentCatalogue)
#include "test_content_catalogue.moc"
