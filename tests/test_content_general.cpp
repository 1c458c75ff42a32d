// Content checks over the general interpretations of cards 1..78 and their
// look-up by card index.
#include "content/general.h"
#include "content/lifearea.h"
#include "content/printed.h"

#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Cards 1..kLastRequiredCard must be written.
constexpr int kLastRequiredCard = 78;

constexpr int kCards = 78;
constexpr int kLineWidth = 52;

// The cards whose text speaks of no reversed meaning.
constexpr int kNoReverse[] = {13, 23, 24, 25, 26, 27, 34, 36, 38};

// The one word of all general texts that carries lower-case letters.
constexpr int kMixedCaseCard = 70;
constexpr std::string_view kMixedCaseWord = "HINDERed";

bool speaksOfNoReverse(int card) {
    return std::find(std::begin(kNoReverse), std::end(kNoReverse), card) != std::end(kNoReverse);
}

QString where(int card) {
    return QStringLiteral("card %1").arg(card);
}

// The number of lines the text prints as when broken at `width`: blanks at
// both ends dropped, words joined with the blanks that stood between them
// while the line stays within the width.
int lineCount(std::string_view t, size_t width) {
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    t = t.substr(first, t.find_last_not_of(' ') - first + 1);
    int lines = 1;
    size_t lineLength = 0;
    size_t pos = 0;
    while (pos < t.size()) {
        const size_t blanksStart = pos;
        while (pos < t.size() && t[pos] == ' ')
            ++pos;
        const size_t blanks = pos - blanksStart;
        const size_t wordStart = pos;
        while (pos < t.size() && t[pos] != ' ')
            ++pos;
        const size_t word = pos - wordStart;
        if (lineLength == 0) {
            lineLength = word;
        } else if (lineLength + blanks + word <= width) {
            lineLength += blanks + word;
        } else {
            ++lines;
            lineLength = word;
        }
    }
    return lines;
}

// The text as printed: the printed wordings of the card's general text applied.
std::string printedForm(int card, std::string_view t) {
    std::string s(t);
    for (const content::PrintedWording &w : content::printedWordings()) {
        if (w.card != card || w.source != content::PrintedSource::General)
            continue;
        const size_t at = s.find(w.from);
        if (at != std::string::npos)
            s.replace(at, w.from.size(), w.to);
    }
    return s;
}

// Positions where a sentence begins with `marker`: the start of the text, or
// after a full stop and one or more blanks.
std::vector<size_t> sentencesBeginning(std::string_view t, std::string_view marker) {
    std::vector<size_t> found;
    for (size_t p = t.find(marker); p != std::string_view::npos; p = t.find(marker, p + 1)) {
        const size_t before = p == 0 ? std::string_view::npos : t.find_last_not_of(' ', p - 1);
        const bool afterBlank = p > 0 && t[p - 1] == ' ';
        if (p == 0 || (afterBlank && before != std::string_view::npos && t[before] == '.'))
            found.push_back(p);
    }
    return found;
}

QString shapeFault(int card, std::string_view t) {
    if (t.size() < 240 || t.size() > 343)
        return QStringLiteral("length %1 outside 240..343").arg(t.size());
    std::string upper(t);
    if (card == kMixedCaseCard) {
        const size_t at = upper.find(kMixedCaseWord);
        if (at != std::string::npos)
            upper.replace(at, kMixedCaseWord.size(), "HINDERED");
    }
    for (char ch : upper) {
        if (ch < 0x20 || ch > 0x7e)
            return QStringLiteral("character %1 is not printable ASCII")
                .arg(int(static_cast<unsigned char>(ch)));
        if (ch >= 'a' && ch <= 'z')
            return QStringLiteral("lower-case letter '%1'").arg(ch);
    }
    const size_t last = t.find_last_not_of(' ');
    if (last == std::string_view::npos || t[last] != '.')
        return QStringLiteral("does not end with a full stop");
    const int shown = lineCount(t, kLineWidth);
    if (shown < 5 || shown > 7)
        return QStringLiteral("prints as %1 lines, not 5..7").arg(shown);
    const int printed = lineCount(printedForm(card, t), kLineWidth);
    if (printed < 5 || printed > 7)
        return QStringLiteral("prints with its printed wordings as %1 lines, not 5..7")
            .arg(printed);
    return {};
}

// What a text says before its reversed part: all of it when it has none.
std::string_view uprightPart(std::string_view t) {
    const size_t at = t.find("REVERSE");
    if (at == std::string_view::npos)
        return t;
    const size_t stop = t.rfind('.', at);
    return t.substr(0, stop == std::string_view::npos ? 0 : stop + 1);
}

bool matches(const QRegularExpression &pattern, std::string_view t) {
    return pattern.match(QString::fromLatin1(t.data(), qsizetype(t.size()))).hasMatch();
}
// A sentence that opens on a command ("SAY YES TO THE OFFER."), and a menu of
// three or more things that may happen ("A JOURNEY, A LETTER OR A VISIT").
bool commands(std::string_view t) {
    static const QRegularExpression command(QStringLiteral(
        R"((?:^|\.\s+)(?:DO NOT|DON'T|NEVER|TAKE|SAY|GIVE|LET|KEEP|MAKE|BE|ASK|TRUST|)"
        R"(LOOK|PUT|STOP|GO|THINK|SET|ENJOY|INVITE|GATHER|BRACE|MIX|STEP|USE|ARGUE|)"
        R"(PICK|LISTEN|ACCEPT|NAME|TELL|CUT|SEE|FOLLOW|PROTECT|HONOR|START|SAVOR|)"
        R"(KNOCK|BEWARE|TREAT|WRITE|ANSWER|MEET|CHECK|EXPECT|WAIT|HOLD|SPEAK|)"
        R"(GRIEVE|OFFER|DECIDE|CHOOSE|PLANT|FINISH|AVOID|SHARE|REST|SEEK|LEARN|)"
        R"(BUILD|COUNT|LOCK|READ|PREPARE|LEAVE|FORGIVE|SIGN|SPEND|SAVE|PRACTICE)\b)"));
    return matches(command, t);
}
bool offersAMenu(std::string_view t) {
    static const QRegularExpression menu(QStringLiteral(
        R"(\bAN? [A-Z'-]+(?: [A-Z'-]+)?(?:, AN? [A-Z'-]+(?: [A-Z'-]+)?)+,? OR AN? \w)"));
    return matches(menu, t);
}

template <typename F> void forEachWritten(F f) {
    for (int card = 1; card <= kCards; ++card) {
        const std::string_view t = content::generalText(card);
        if (!t.empty())
            f(card, t);
    }
}

bool allWritten() {
    for (int card = 1; card <= kCards; ++card)
        if (content::generalText(card).empty())
            return false;
    return true;
}

} // namespace

class TestContentGeneral : public QObject {
    Q_OBJECT
  private slots:
    void lookupReadsBothTablesInOrder() {
        for (int card = 1; card <= 39; ++card)
            QCOMPARE(content::generalText(card), content::kGeneral1to39[card - 1]);
        for (int card = 40; card <= kCards; ++card)
            QCOMPARE(content::generalText(card), content::kGeneral40to78[card - 40]);
        for (int card : {0, 79, -1})
            QVERIFY2(content::generalText(card).empty(), qPrintable(where(card)));
    }

    void requiredCardsAreWritten() {
        QStringList missing;
        for (int card = 1; card <= kLastRequiredCard; ++card)
            if (content::generalText(card).empty())
                missing << where(card);
        QVERIFY2(missing.isEmpty(), qPrintable("not written: " + missing.join(", ")));
    }

    void writtenTextsHaveTheirShape() {
        QStringList faults;
        forEachWritten([&](int card, std::string_view t) {
            const QString fault = shapeFault(card, t);
            if (!fault.isEmpty())
                faults << where(card) + ": " + fault;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void shapeCheckCatchesFaults() {
        // The checker itself: a well-shaped text (leading and trailing blanks
        // included) passes, and each single fault is reported.
        const std::string good = std::string(5, ' ').append(
            "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN TWELVE THIRTEEN FOURTEEN "
            "FIFTEEN SIXTEEN SEVENTEEN EIGHTEEN NINETEEN TWENTY TWENTY-ONE TWENTY-TWO TWENTY-THREE "
            "TWENTY-FOUR TWENTY-FIVE TWENTY-SIX TWENTY-SEVEN TWENTY-EIGHT TWENTY-NINE THIRTY. ");
        QCOMPARE(lineCount("AAAA BBBB", 9), 1);
        QCOMPARE(lineCount("AAAA BBBB", 8), 2);
        QCOMPARE(lineCount("  AAAA  BBBB  ", 10), 1);
        QCOMPARE(lineCount("AAAA  BBBB", 9), 2);
        const struct {
            std::string text;
            bool ok;
        } cases[] = {
            {good, true},
            {good.substr(0, good.size() - 2) + "!", false},
            {good.substr(0, 20) + "a" + good.substr(21), false},
            {good.substr(0, 20) + "\t" + good.substr(21), false},
            {good.substr(good.size() - 239), false},
            {good + std::string(120, 'X') + ".", false},
        };
        for (const auto &c : cases)
            QVERIFY2(shapeFault(1, c.text).isEmpty() == c.ok,
                     qPrintable(QString::fromStdString(c.text)));
        // Lower case passes only in the one word of card 70.
        const std::string mixed = good.substr(0, 10) + "HINDERed" + good.substr(18);
        QVERIFY(shapeFault(kMixedCaseCard, mixed).isEmpty());
        QVERIFY(!shapeFault(1, mixed).isEmpty());
        QVERIFY(
            sentencesBeginning("A. REVERSED, B. XREVERSED, C.REVERSED, D", "REVERSED,").size() ==
            1);
        QVERIFY(sentencesBeginning("REVERSED, A.  REVERSED, B.", "REVERSED,").size() == 2);
    }

    void noTextRepeats() {
        std::map<std::string_view, int> first;
        QStringList faults;
        forEachWritten([&](int card, std::string_view t) {
            auto [it, inserted] = first.emplace(t, card);
            if (!inserted)
                faults << where(card) + " repeats " + where(it->second);
        });
        for (int lifeCard = 1; lifeCard <= 22; ++lifeCard) {
            for (int key = 1; key <= 13; ++key) {
                for (int orientation : {1, 2}) {
                    const auto it = first.find(content::lifeAreaText(lifeCard, key, orientation));
                    if (it != first.end())
                        faults << where(it->second) +
                                      QStringLiteral(" repeats the life-area text of card %1 key "
                                                     "%2 orientation %3")
                                          .arg(lifeCard)
                                          .arg(key)
                                          .arg(orientation);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void fixedWordings() {
        QCOMPARE(content::generalText(1),
                 std::string_view(
                     "SKILL AND INITIATIVE WILL BE APPLIED TO ACCOMPLISH ALL GOALS. "
                     "HAPPINESS AND OPTIMISM WILL DOMINATE A NEW BEGINNING. DECISIONS THAT ARE "
                     "MADE WILL HAVE POSITIVE RESULTS. REVERSED, INDISCRETION AND IMPULSIVE "
                     "ACTION WILL RESULT IN FAILURE. DEDICATION TO MANY CAUSES WILL RESULT IN "
                     "THE ATTAINMENT OF PARTIAL SUCCESS. CHANNELIZE YOUR EFFORTS."));
        // Wordings of cards that may still be unwritten: checked once written.
        const struct {
            int card;
            const char *wording;
        } cases[] = {{65, "FOR WEALTH THE WEALTH"}, {kMixedCaseCard, "HINDERed"}};
        for (const auto &c : cases) {
            const std::string_view t = content::generalText(c.card);
            QVERIFY2(t.empty() || t.find(c.wording) != std::string_view::npos,
                     qPrintable(where(c.card) + ": " + c.wording));
        }
    }

    void reversedParts() {
        // The nine cards without a reversed meaning never mention one; every
        // other text closes with its reversed part, after the card's meaning,
        // and opens that part with at most one marked sentence.
        QStringList faults;
        forEachWritten([&](int card, std::string_view t) {
            const size_t at = t.find("REVERSE");
            if (speaksOfNoReverse(card)) {
                if (at != std::string_view::npos)
                    faults << where(card) + ": speaks of a reversed meaning";
                return;
            }
            if (at == std::string_view::npos || at == 0)
                faults << where(card) + ": no reversed part after the card's meaning";
            const size_t marked = sentencesBeginning(t, "REVERSED,").size() +
                                  sentencesBeginning(t, "REVERSE,").size();
            if (marked > 1)
                faults << where(card) +
                              QStringLiteral(": %1 sentences begin a reversed part").arg(marked);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A general text shows alike under an upright and a reversed card, so
    // what it says before its reversed part describes the card and suggests:
    // a command there would read as advice to a reversed card too. And it
    // speaks of the card's meaning, not of a menu of events that might happen.
    void meaningsRatherThanCommandsOrMenus() {
        const struct {
            const char *text;
            bool command;
            bool menu;
        } samples[] = {
            {"EVENTS MOVE YOUR WAY. SAY YES TO THE OFFER. REVERSED, THEY STALL.", true, false},
            {"STOP PUSHING. REVERSED, YOU WAIT.", true, false},
            {"IT FAVORS A PAUSE. REVERSED, STOP PUSHING AND DO NOT RUSH.", false, false},
            {"IT MAY BRING A JOURNEY, A LETTER OR A VISIT.", false, true},
            {"A JOB, A HOME, A BELIEF OR A LOVE BUILT ON A LIE FALLS.", false, true},
            {"IT SPEAKS OF A JOURNEY OR A VISIT, AND OF A LETTER.", false, false},
        };
        for (const auto &c : samples) {
            QVERIFY2(commands(uprightPart(c.text)) == c.command, c.text);
            QVERIFY2(offersAMenu(c.text) == c.menu, c.text);
        }
        QStringList faults;
        forEachWritten([&](int card, std::string_view t) {
            if (commands(uprightPart(t)))
                faults << where(card) + ": a command before the reversed part";
            if (offersAMenu(t))
                faults << where(card) + ": a menu of events";
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void reversedMarkersOverTheWholeDeck() {
        if (!allWritten())
            QSKIP("not all 78 general texts are written yet");
        int reversed = 0, reverse = 0, none = 0;
        forEachWritten([&](int, std::string_view t) {
            reversed += !sentencesBeginning(t, "REVERSED,").empty();
            reverse += !sentencesBeginning(t, "REVERSE,").empty();
            none += t.find("REVERSE") == std::string_view::npos;
        });
        QCOMPARE(reversed, 61);
        QCOMPARE(reverse, 4);
        QCOMPARE(none, 9);
    }
};

QTEST_GUILESS_MAIN(TestContentGeneral)
#include "test_content_general.moc"
