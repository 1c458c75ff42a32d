// Content checks over all 22 life-area tables and the look-up by card, key and
// orientation.
#include "content/lifearea.h"

#include <QtTest>
#include <map>
#include <string>
#include <string_view>

using content::LifeAreaTable;

namespace {

// Cards 1..kLastRequiredCard must have every text written.
constexpr int kLastRequiredCard = 22;

// Cards 1 to kCards each have a table of kKeys rows, one per key. Each row holds an upright and a
// reversed text, so a wholly written table holds 2 * 13 = 26 texts.
constexpr int kCards = 22;
constexpr int kKeys = 13;

// One written text and where it stands. upright is true for the row's upright text and false for
// its reversed one. text views the table's characters and does not hold a copy.
struct Cell {
    int card;
    int key;
    bool upright;
    std::string_view text;
};

// Calls f once per non-empty text, card by card and key by key, upright before reversed. Unwritten
// cells are skipped, so an empty table adds nothing. Each table pointer is dereferenced without a
// check, so cards 1..22 must all have one, which everyCardHasATable asserts.
template <typename F> void forEachWrittenCell(F f) {
    for (int card = 1; card <= kCards; ++card) {
        const LifeAreaTable *t = content::lifeAreaTable(card);
        for (int key = 1; key <= kKeys; ++key) {
            // Keys count from 1 while rows are indexed from 0, so key 1 reads row 0 and key 13
            // reads row 12.
            const auto &row = (*t)[key - 1];
            if (!row.upright.empty())
                f(Cell{card, key, true, row.upright});
            if (!row.reversed.empty())
                f(Cell{card, key, false, row.reversed});
        }
    }
}

// Labels a cell in failure messages, for example "card 3 key 2 upright".
QString where(const Cell &c) {
    return QStringLiteral("card %1 key %2 %3")
        .arg(c.card)
        .arg(c.key)
        .arg(c.upright ? "upright" : "reversed");
}

// Only upper-case letters count here. shapeFault rejects any lower-case letter before it calls
// addressesReader, so by then no other letter can stand next to a match.
bool isLetter(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// YOU or YOUR standing as a word of its own (not YOURSELF, not YOUTH).
bool addressesReader(std::string_view t) {
    // Both words are searched for, because every YOUR holds YOU followed by a letter, and the YOU
    // search rejects that.
    for (std::string_view w : {std::string_view("YOU"), std::string_view("YOUR")}) {
        // After a rejected hit the search goes on from p + 1, so a later standalone word is still
        // found. In "YOUTH AND YOU." the hit at 0 fails because T follows it, and the hit at 10
        // passes because a full stop follows it.
        for (size_t p = t.find(w); p != std::string_view::npos; p = t.find(w, p + 1)) {
            // A match at the very start has no character before it, and the p == 0 test keeps t[p
            // - 1] from reading before the text.
            const bool startOk = p == 0 || !isLetter(t[p - 1]);
            const size_t end = p + w.size();
            // Likewise, a match that ends the text has no following character to check.
            const bool endOk = end == t.size() || !isLetter(t[end]);
            if (startOk && endOk)
                return true;
        }
    }
    return false;
}

// Returns the first fault found as a message, or an empty string when the text passes. The checks
// run in this order: length, printable ASCII, upper case, addressing the reader, closing full
// stop. The length bounds are inclusive, so 180 and 301 pass and 179 fails.
QString shapeFault(std::string_view t) {
    if (t.size() < 180 || t.size() > 301)
        return QStringLiteral("length %1 outside 180..301").arg(t.size());
    for (char ch : t) {
        // Tabs, newlines and any byte above 0x7e fail here. Where char is signed, the cast to
        // unsigned char reports such a byte as 128..255, not as a negative number.
        if (ch < 0x20 || ch > 0x7e)
            return QStringLiteral("character %1 is not printable ASCII")
                .arg(int(static_cast<unsigned char>(ch)));
        // Upper case is required throughout, while digits and punctuation pass.
        if (ch >= 'a' && ch <= 'z')
            return QStringLiteral("lower-case letter '%1'").arg(ch);
    }
    if (!addressesReader(t))
        return QStringLiteral("does not address the reader with YOU or YOUR");
    // Trailing spaces are ignored, so a text ending "LIFE.  " still ends with its full stop.
    const size_t last = t.find_last_not_of(' ');
    if (last == std::string_view::npos || t[last] != '.')
        return QStringLiteral("does not end with a full stop");
    return {};
}

} // namespace

class TestContentLifeArea : public QObject {
    Q_OBJECT
  private slots:
    // Every card from 1 to 22 must have a table. Cards outside that range, including 0 and
    // negatives, must get a null pointer. The failing card number is the message.
    void everyCardHasATable() {
        for (int card = 1; card <= kCards; ++card)
            QVERIFY2(content::lifeAreaTable(card), qPrintable(QString::number(card)));
        for (int card : {-1, 0, 23, 78})
            QVERIFY2(!content::lifeAreaTable(card), qPrintable(QString::number(card)));
    }

    // Each table's written texts must number 0 or 26. Any count in between, say 25, reports "card
    // 4: 25 of 26 texts written". An unwritten table is itself a fault for cards up to
    // kLastRequiredCard.
    void tablesAreWhollyWrittenOrUnwritten() {
        QStringList faults;
        for (int card = 1; card <= kCards; ++card) {
            const LifeAreaTable *t = content::lifeAreaTable(card);
            int written = 0;
            // Each negated empty() is a bool promoted to int, so a row adds 0, 1 or 2.
            for (const auto &row : *t)
                written += !row.upright.empty() + !row.reversed.empty();
            if (written != 0 && written != 2 * kKeys)
                faults << QStringLiteral("card %1: %2 of %3 texts written")
                              .arg(card)
                              .arg(written)
                              .arg(2 * kKeys);
            else if (written == 0 && card <= kLastRequiredCard)
                faults << QStringLiteral("card %1: not written").arg(card);
        }
        // Every table is checked before the test fails, so one run lists every faulty card, joined
        // by "; ".
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Runs shapeFault over every written text and gathers all failures, one per line, each with
    // where its text stands.
    void writtenTextsHaveTheirShape() {
        QStringList faults;
        forEachWrittenCell([&](const Cell &c) {
            const QString fault = shapeFault(c.text);
            if (!fault.isEmpty())
                faults << where(c) + ": " + fault;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Maps each text's content to the first cell that held it. string_view compares characters, so
    // equal texts in separate storage still collide. A failed emplace returns the earlier entry,
    // so the message names both places. This also catches an upright text repeated as its own
    // reversed one.
    void noTextRepeatsAcrossTables() {
        std::map<std::string_view, Cell> first;
        QStringList faults;
        forEachWrittenCell([&](const Cell &c) {
            auto [it, inserted] = first.emplace(c.text, c);
            if (!inserted)
                faults << where(c) + " repeats " + where(it->second);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Pins wordings that must stay letter for letter. Exact compares the whole text, while
    // Contains and Lacks search for a fragment. orientation is passed raw to lifeAreaText, 1
    // upright and 2 reversed. The Contains and Lacks pair on card 5 key 6 requires "MATTERS OF
    // EVERYDAY LIFE." without "ALL" before it.
    void fixedWordings() {
        enum Kind { Exact, Contains, Lacks };
        struct Case {
            int card, key, orientation;
            Kind kind;
            const char *wording;
        };
        const Case cases[] = {
            {1, 1, 1, Exact,
             "YOU MAY BE BLESSED WITH DIVINE KNOWLEDGE. IF YOUR EGO HAS BEEN HURT IN THE PAST, IT "
             "WILL BE HEALED SOON. YOUR TEMPERAMENT WILL CHANGE WHICH WILL ALLOW YOU TO DETERMINE "
             "YOUR OWN FATE. YOU MAY BE INCLINED TOWARD SCHOLARSHIP. EDUCATIONAL PURSUITS WILL BE "
             "EASIER."},
            {1, 1, 2, Exact,
             "YOU MAY EXPERIENCE AN EMPTINESS WITHIN YOURSELF. YOU MUST RECOGNIZE WHAT IS CAUSING "
             "YOUR SADNESS AND RECTIFY THESE MATTERS BEFORE YOU CAN FIND HAPPINESS. CONCEIT OR "
             "EMBRACING EGOTISTICAL IDEALS OF OTHER PEOPLE WILL SERVE YOUR INTERESTS. FOLLOW YOUR "
             "OWN BELIEFS AS THEY COME FROM THE HEART."},
            {22, 3, 2, Exact,
             "IF YOU ARE GOING ON VACATION, TAKE EVERY PRECAUTION. ENSURE THAT ALL ARRANGEMENTS "
             "HAVE BEEN CONFIRMED BEFORE LEAVING HOME. YOUR MEMORY AND LOGIC ARE VULNERABLE TO "
             "FORGETFULNESS AND MISGUIDANCE. DO NOT YIELD TO HIGH PRESSURE TACTICS OF "
             "BUSINESSMEN, RELATIVES OR COMMUNICATIONS."},
            {3, 2, 1, Contains, "WOMEN 'S"},
            {3, 2, 1, Contains, "LIFE 'S"},
            {3, 5, 1, Contains, "LIFE 'S"},
            {5, 6, 1, Contains, "MATTERS OF EVERYDAY LIFE."},
            {5, 6, 1, Lacks, "ALL MATTERS OF EVERYDAY LIFE."},
            {15, 10, 1, Contains, "IN THIS POSITION"},
            {16, 8, 2, Contains, "DON'T RELY ON ADVICE"},
        };
        for (const Case &c : cases) {
            const std::string_view text = content::lifeAreaText(c.card, c.key, c.orientation);
            const QString label = QStringLiteral("card %1 key %2 orientation %3: %4")
                                      .arg(c.card)
                                      .arg(c.key)
                                      .arg(c.orientation)
                                      .arg(c.wording);
            // Computed for every case but read only by Contains and Lacks.
            const bool found = text.find(c.wording) != std::string_view::npos;
            switch (c.kind) {
            case Exact:
                QVERIFY2(text == c.wording, qPrintable(label));
                break;
            case Contains:
                QVERIFY2(found, qPrintable(label));
                break;
            case Lacks:
                QVERIFY2(!found, qPrintable(label));
                break;
            }
        }
    }

    // Compares each lookup with the row read straight from the table, so a shifted key index or a
    // swapped orientation shows up as a mismatch.
    void lookupSelectsRowAndOrientation() {
        // Every key 1..13 of card 1 reaches its own row; orientation 1 is
        // upright and every other value reversed.
        const LifeAreaTable *t = content::lifeAreaTable(1);
        for (int key = 1; key <= kKeys; ++key) {
            const auto &row = (*t)[key - 1];
            QCOMPARE(content::lifeAreaText(1, key, 1), row.upright);
            for (int orientation : {2, 0, 3, -1})
                QCOMPARE(content::lifeAreaText(1, key, orientation), row.reversed);
        }
        // These three checks need distinct texts in the chosen cells: changing only the
        // orientation, only the key or only the card must change what comes back.
        QVERIFY(content::lifeAreaText(1, 1, 1) != content::lifeAreaText(1, 1, 2));
        QVERIFY(content::lifeAreaText(1, 1, 1) != content::lifeAreaText(1, 2, 1));
        QVERIFY(content::lifeAreaText(1, 1, 1) != content::lifeAreaText(2, 1, 1));
    }

    // Keys outside 1..13 and cards outside 1..22 must give an empty view in both orientations.
    // {22, 14} tests the key limit on the last card.
    void lookupOutOfRangeIsEmpty() {
        const struct {
            int card, key;
        } cases[] = {{1, 0}, {1, 14}, {1, -1}, {0, 1}, {23, 1}, {-1, 13}, {22, 14}};
        for (const auto &c : cases)
            for (int orientation : {1, 2})
                QVERIFY2(content::lifeAreaText(c.card, c.key, orientation).empty(),
                         qPrintable(QStringLiteral("card %1 key %2").arg(c.card).arg(c.key)));
    }
};

// Generates a main with a QCoreApplication, since nothing here needs widgets. The .moc include
// supplies the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestContentLifeArea)
#include "test_content_lifearea.moc"
