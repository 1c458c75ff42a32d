// The reading session: golden deals from fixed clocks, the deck and spread
// choice with its signals, and the one opening sequence that the card reading
// window and the print job share.
#include "content/catalogue.h"
#include "content/general.h"
#include "content/lifearea.h"
#include "content/spreads.h"
#include "content/summary.h"
#include "content/uitext.h"
#include "platform/clockrandom.h"
#include "reading/readingsession.h"
#include "readingfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <string>

using reading::ReadingSession;
Q_DECLARE_METATYPE(Deck)

namespace {
struct GoldenDeal {
    float clock;
    Deck deck;
    std::array<int, 13> cards;
    std::array<int, 12> houses;
    std::array<int, 13> orientations;
};

// clang-format off
const GoldenDeal kGolden[] = {
    {5000.0f, Deck::MajorArcana,
     {10, 15, 1, 17, 21, 6, 12, 13, 8, 20, 9, 18, 7}, {4, 9, 12, 3, 9, 9, 10, 11, 11, 10, 11, 2},
     {2, 1, 1, 2, 2, 2, 1, 1, 2, 1, 1, 2, 1}},
    {36000.0f, Deck::MajorArcana,
     {3, 4, 15, 11, 21, 20, 19, 9, 14, 6, 13, 8, 5}, {2, 3, 12, 5, 5, 7, 10, 5, 2, 1, 12, 12},
     {1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 2}},
    {5000.0f, Deck::FullDeck,
     {34, 53, 1, 60, 72, 20, 40, 46, 26, 68, 31, 52, 63}, {12, 8, 11, 12, 10, 11, 8, 7, 4, 1, 6, 1},
     {1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1}},
    {86399.0f, Deck::FullDeck,
     {29, 13, 64, 78, 43, 55, 4, 47, 37, 21, 23, 16, 73}, {2, 4, 2, 10, 12, 3, 11, 9, 7, 2, 9, 10},
     {2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1}},
};
// clang-format on

using content::SummaryKey;
using enum content::SummaryKey;

// One line the summary should show: its row and the count it speaks of.
struct Said {
    SummaryKey key;
    int index;
    int count;
};

struct SummaryCase {
    const char *name;
    int spread;
    Deck deck;
    bool reversals;
    std::array<int, 13> cards;
    std::array<int, 13> orientations;
    std::vector<Said> lines;
};

// clang-format off
const SummaryCase kSummaryCases[] = {
    // One or two cards get their counts and nothing read into them: no
    // "every card" line, no suits that are not there.
    {"one Minor card", 4, Deck::FullDeck, true,
     {41, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {{MajorCount, 0, 0}, {SuitCount, 1, 1}, {ReversedCount, 0, 1}}},
    {"one Major card", 4, Deck::FullDeck, true,
     {5, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52},
     {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {{MajorCount, 0, 1}, {ReversedCount, 0, 1}}},
    {"one card, 22 cards", 4, Deck::MajorArcana, true,
     {5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13},
     {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
     {{MajorCount, 0, 1}, {ReversedCount, 0, 0}}},
    // Three of three reversed happens one deal in eight: not read as blocked.
    {"three Majors of three", 5, Deck::FullDeck, true,
     {1, 2, 3, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
     {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {{MajorAll, 0, 3}, {ReversedSome, 0, 3}}},
    {"five cards with one Minor", 1, Deck::FullDeck, true,
     {1, 2, 3, 4, 44, 5, 6, 7, 8, 9, 10, 11, 12},
     {1, 1, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
     {{MajorMany, 0, 4}, {SuitCount, 1, 1}, {ReversedSome, 0, 1}}},
    // Two Batons do not lead among five Minor cards, and 5 Majors of 10 are
    // not a large share (one deal in nine has as many).
    {"ten cards with two Batons", 2, Deck::FullDeck, true,
     {1, 2, 3, 4, 5, 28, 35, 45, 60, 67, 6, 7, 8},
     {1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 2},
     {{MajorSome, 0, 5}, {SuitCount, 0, 2}, {SuitCount, 1, 1}, {SuitCount, 2, 1},
      {SuitCount, 3, 1}, {CourtsSome, 0, 1}, {ReversedSome, 0, 4}}},
    // Three Majors of 13 are no small share; two suits level at 3 of 10 Minor
    // cards and three Sevens are what chance often deals.
    {"thirteen with three Majors", 6, Deck::FullDeck, true,
     {1, 2, 3, 33, 23, 30, 47, 41, 50, 61, 56, 66, 72},
     {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1},
     {{MajorSome, 0, 3}, {SuitCount, 0, 3}, {SuitCount, 1, 3}, {SuitCount, 2, 2},
      {SuitCount, 3, 2}, {CourtsSome, 0, 2}, {ReversedMost, 0, 10}}},
    {"two-suit tie", 2, Deck::FullDeck, true,
     {1, 2, 3, 4, 44, 45, 46, 58, 59, 60, 5, 6, 7},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2},
     {{MajorSome, 0, 4}, {SuitCount, 1, 3}, {SuitCount, 2, 3}, {SuitsTie, 3, 3},
      {ReversedNone, 0, 0}}},
    // Positions 11..13 lie outside the Celtic Cross: their Majors and
    // reversals do not count. No Pentacles among 10 Minor cards is not rare
    // enough to name.
    {"no Major, a suit leads", 2, Deck::FullDeck, true,
     {23, 27, 28, 29, 30, 31, 42, 43, 57, 58, 1, 2, 3},
     {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2},
     {{MajorNone, 0, 0}, {SuitCount, 0, 6}, {SuitCount, 1, 2}, {SuitCount, 2, 2},
      {SuitLeads, 0, 6}, {CourtsSome, 0, 1}, {ReversedFew, 0, 1}}},
    {"missing suit, reversals off", 6, Deck::FullDeck, false,
     {10, 27, 28, 29, 30, 31, 42, 44, 46, 48, 57, 59, 61},
     {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
     {{MajorFew, 0, 1}, {SuitCount, 0, 5}, {SuitCount, 1, 4}, {SuitCount, 2, 3},
      {SuitMissing, 3, 0}, {CourtsNone, 0, 0}, {ReversalsOff, 0, 0}}},
    {"even suits, repeated numbers", 6, Deck::FullDeck, true,
     {1, 27, 41, 55, 69, 28, 42, 56, 70, 29, 43, 57, 71},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
     {{MajorFew, 0, 1}, {SuitCount, 0, 3}, {SuitCount, 1, 3}, {SuitCount, 2, 3},
      {SuitCount, 3, 3}, {SuitsEven, 0, 3}, {CourtsNone, 0, 0}, {NumberRepeats, 1, 4},
      {NumberRepeats, 2, 4}, {NumberRepeats, 3, 4}, {ReversedFew, 0, 1}}},
    {"a suit leads, many courts", 10, Deck::FullDeck, true,
     {6, 51, 52, 53, 54, 61, 47, 1, 2, 3, 4, 5, 7},
     {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1},
     {{MajorSome, 0, 1}, {SuitCount, 1, 1}, {SuitCount, 2, 5}, {SuitLeads, 2, 5},
      {CourtsMany, 0, 4}, {ReversedMost, 0, 6}}},
    {"three of a number", 7, Deck::FullDeck, true,
     {8, 9, 31, 45, 59, 23, 37, 65, 1, 2, 3, 4, 5},
     {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1},
     {{MajorSome, 0, 2}, {SuitCount, 0, 2}, {SuitCount, 1, 2}, {SuitCount, 2, 1},
      {SuitCount, 3, 1}, {CourtsSome, 0, 3}, {NumberRepeats, 5, 3}, {ReversedSome, 0, 4}}},
    {"all Majors, 78 cards", 2, Deck::FullDeck, true,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
     {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
     {{MajorAll, 0, 10}, {ReversedAll, 0, 10}}},
    {"22 cards", 2, Deck::MajorArcana, true,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
     {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 1},
     {{MajorOnlyDeck, 0, 10}, {ReversedSome, 0, 5}}},
};
// clang-format on

} // namespace

class TestReadingSession : public QObject {
    Q_OBJECT
  private slots:
    // The exact cards, keys and orientations of a few fixed clocks, dealt
    // through the session as the main window deals them. Any change to the
    // order of the draws or to the copy into the positions shows here. With
    // reversals off the same clocks deal the same cards and keys, all upright.
    void goldenDeals_data() {
        QTest::addColumn<bool>("reversals");
        QTest::newRow("reversals on") << true;
        QTest::newRow("reversals off") << false;
    }
    void goldenDeals() {
        QFETCH(bool, reversals);
        for (const GoldenDeal &g : kGolden) {
            FixedClockRandom clock(g.clock);
            ReadingSession session(clock);
            session.setDeck(g.deck);
            session.setReversals(reversals);
            session.deal();
            const ReadingState &s = session.state();
            for (int n = 1; n <= 13; ++n) {
                QCOMPARE(s.PositionCard[n], g.cards[n - 1]);
                QCOMPARE(s.PositionOrientation[n], reversals ? g.orientations[n - 1] : 1);
            }
            for (int n = 1; n <= 12; ++n)
                QCOMPARE(s.PositionHouse[n], g.houses[n - 1]);
        }
    }

    // The switch counts at the next deal: a reading on the table keeps its
    // reversed cards whichever way it is switched.
    void reversalsSwitchAppliesToTheNextDeal() {
        FixedClockRandom clock(5000.0f);
        ReadingSession session(clock);
        QVERIFY(session.reversals());
        QSignalSpy changed(&session, &ReadingSession::reversalsChanged);
        auto reversedCount = [&] {
            const auto &o = session.state().PositionOrientation;
            return std::count(o.begin() + 1, o.end(), 2);
        };
        session.deal();
        const auto dealtReversed = reversedCount();
        QVERIFY(dealtReversed > 0);
        session.setReversals(false);
        session.setReversals(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reversedCount(), dealtReversed);
        QVERIFY(session.openPosition(1).reversed); // card 1 of this clock lies reversed
        session.endReading();
        session.deal();
        QCOMPARE(reversedCount(), 0);
        session.setReversals(true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(reversedCount(), 0);
    }

    // Deck and spread choices, what is refused while a reading lies on the
    // table, and a signal for each change.
    void choicesAndSignals() {
        FixedClockRandom clock(5000.0f);
        ReadingSession session(clock);
        QCOMPARE(session.deck(), Deck::MajorArcana);
        QCOMPARE(session.spread().code, content::kStartSpreadCode);
        QVERIFY(!session.isLaidOut());

        QSignalSpy deck(&session, &ReadingSession::deckChanged);
        QSignalSpy spread(&session, &ReadingSession::spreadChanged);
        QSignalSpy laidOut(&session, &ReadingSession::laidOutChanged);
        QSignalSpy dealt(&session, &ReadingSession::dealt);

        session.setDeck(Deck::FullDeck);
        session.setDeck(Deck::FullDeck);
        QCOMPARE(deck.count(), 1);
        QVERIFY(session.chooseSpread(6));
        QVERIFY(!session.chooseSpread(99));
        QCOMPARE(spread.count(), 1);
        QCOMPARE(session.state().SpreadCode, 6);

        session.deal();
        QVERIFY(session.isLaidOut());
        QCOMPARE(laidOut.count(), 1);
        QCOMPARE(dealt.count(), 1);
        QVERIFY(!session.chooseSpread(1)); // refused while laid out
        QCOMPARE(session.spread().code, 6);
        // A new deal on a laid-out table deals again without a second lay-out change.
        session.deal();
        QCOMPARE(dealt.count(), 2);
        QCOMPARE(laidOut.count(), 1);

        session.endReading();
        session.endReading();
        QCOMPARE(laidOut.count(), 2);
        QCOMPARE(laidOut.last().at(0).toBool(), false);
        QVERIFY(session.chooseSpread(1));
    }

    // One opening: card, orientation, heading with its key, interpretation.
    void openingAPosition_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<Deck>("deck");
        QTest::addColumn<int>("house");
        // Celtic Cross reads the dealt key of its position; Zodiac fixes it.
        QTest::newRow("celtic 1") << 2 << 1 << Deck::MajorArcana << 7;
        QTest::newRow("celtic 10") << 2 << 10 << Deck::MajorArcana << 10;
        QTest::newRow("zodiac 13") << 6 << 13 << Deck::MajorArcana << 13;
        QTest::newRow("zodiac 13, 78 cards") << 6 << 13 << Deck::FullDeck << 13;
    }
    void openingAPosition() {
        QFETCH(int, spread);
        QFETCH(int, position);
        QFETCH(Deck, deck);
        QFETCH(int, house);
        // Cards 13..1 down the positions; keys 7, 6, .., 1, 12, .., 8; even positions reversed.
        ScriptedRandom random(dealScript({13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                         {7, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8},
                                         {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, deckSize(deck)));
        ReadingSession session(random);
        session.setDeck(deck);
        QVERIFY(session.chooseSpread(spread));
        session.deal();
        const reading::CardView view = session.openPosition(position);
        const int card = 14 - position;
        const int orientation = position % 2 ? 1 : 2;
        QCOMPARE(view.card, card);
        QCOMPARE(view.reversed, orientation == 2);
        QCOMPARE(view.entry, content::cardEntry(card));
        QCOMPARE(view.heading, session.spread().heading(position)->text);
        QCOMPARE(session.state().CurrentHouse, house);
        const std::string_view expected = deck == Deck::FullDeck
                                              ? content::generalText(card)
                                              : content::lifeAreaText(card, house, orientation);
        QCOMPARE(view.interpretation, expected);
        QVERIFY(!expected.empty());
    }

    // A laid-out reading keeps the deck it was dealt from: choosing the other
    // deck counts for the next deal only, whichever way it goes.
    void aDealtReadingKeepsItsDeck_data() {
        QTest::addColumn<Deck>("dealtFrom");
        QTest::addColumn<Deck>("chosenAfter");
        QTest::newRow("78 cards, then 22") << Deck::FullDeck << Deck::MajorArcana;
        QTest::newRow("22 cards, then 78") << Deck::MajorArcana << Deck::FullDeck;
    }
    void aDealtReadingKeepsItsDeck() {
        QFETCH(Deck, dealtFrom);
        QFETCH(Deck, chosenAfter);
        // A Minor Arcana card first when the full deck deals.
        const int first = dealtFrom == Deck::FullDeck ? 40 : 1;
        ScriptedRandom random(dealScript({first, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                         {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1},
                                         deckSize(dealtFrom)));
        ReadingSession session(random);
        session.setDeck(dealtFrom);
        session.deal();
        auto texts = [&] {
            QStringList out;
            for (int n = 1; n <= session.dealtSpread().positions(); ++n)
                out << QString::fromUtf8(session.openPosition(n).interpretation);
            return out;
        };
        const QStringList before = texts();
        QVERIFY(!before.contains(QString()));
        session.setDeck(chosenAfter);
        QCOMPARE(texts(), before);
        QCOMPARE(session.dealtReading().deck, dealtFrom);
        QCOMPARE(session.counts().fullDeck, dealtFrom == Deck::FullDeck);
        // After "End Reading" too, until the next deal.
        session.endReading();
        QCOMPARE(texts(), before);
        // The next deal is dealt from the deck chosen since.
        random.replay(plainDealScript(deckSize(chosenAfter)));
        session.deal();
        QCOMPARE(session.dealtReading().deck, chosenAfter);
    }

    // The question asked and the moment of the deal go with the reading; the
    // spread and the switch it was dealt with too, whatever is chosen since.
    void aDealtReadingKeepsItsQuestionAndMoment() {
        FixedClockRandom clock(14 * 3600 + 3 * 60 + 7);
        ReadingSession session(clock);
        QVERIFY(!session.hasReading());
        QVERIFY(session.chooseSpread(6));
        session.setReversals(false);
        const QString question =
            QString::fromUtf8("Will the move to Zürich go well? \u2013 \u00e9t\u00e9");
        session.deal(question);
        QVERIFY(session.hasReading());
        const reading::DealtReading dealt = session.dealtReading();
        QCOMPARE(dealt.question, question);
        QCOMPARE(dealt.dealtAt, QDateTime(QDate(2026, 12, 14), QTime(14, 3, 7)));
        QCOMPARE(dealt.spreadCode, 6);
        QVERIFY(!dealt.reversals);
        for (int n = 1; n <= content::kMaxPositions; ++n) {
            QCOMPARE(dealt.cards[size_t(n)], session.state().PositionCard[size_t(n)]);
            QCOMPARE(dealt.orientations[size_t(n)], 1);
        }
        session.endReading();
        QVERIFY(session.chooseSpread(2));
        session.setReversals(true);
        QCOMPARE(session.dealtReading(), dealt);
        QCOMPARE(session.dealtSpread().code, 6);
        QCOMPARE(session.openPosition(13).card, int(dealt.cards[13])); // Zodiac has 13
    }

    void positionsOutsideTheSpreadOpenNothing() {
        FixedClockRandom clock(5000.0f);
        ReadingSession session(clock);
        QVERIFY(session.chooseSpread(4)); // Daily Horoscope: one position
        session.deal();
        for (int position : {0, 2, 13, 14, -1})
            QCOMPARE(session.openPosition(position).card, 0);
        QCOMPARE(session.openPosition(1).card, session.state().PositionCard[1]);
    }

    // The summary of fixed deals: each line is the table's row for what the
    // cards add up to, with the count filled in, and no other line.
    void summaryOfFixedDeals_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kSummaryCases)); ++i)
            QTest::newRow(kSummaryCases[i].name) << i;
    }
    void summaryOfFixedDeals() {
        QFETCH(int, row);
        const SummaryCase &c = kSummaryCases[row];
        ScriptedRandom random(dealScript(c.cards, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                         c.orientations, deckSize(c.deck)));
        ReadingSession session(random);
        session.setDeck(c.deck);
        session.setReversals(c.reversals);
        QVERIFY(session.chooseSpread(c.spread));
        session.deal();
        // Choices made after the deal do not change what was dealt.
        session.setDeck(c.deck == Deck::FullDeck ? Deck::MajorArcana : Deck::FullDeck);
        session.setReversals(!c.reversals);

        const reading::SpreadCounts counts = session.counts();
        QCOMPARE(counts.cards, session.spread().positions());
        std::vector<reading::SummaryLine> lines;
        for (const auto &group : reading::summaryLines(counts))
            lines.insert(lines.end(), group.begin(), group.end());
        QCOMPARE(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const Said &said = c.lines[i];
            QCOMPARE(lines[i].key, said.key);
            QCOMPARE(lines[i].index, said.index);
            const std::string_view row = content::summaryText(said.key, said.index);
            QVERIFY(!row.empty());
            QCOMPARE(lines[i].text, reading::fillCounts(row, said.count, counts.cards));
            QVERIFY2(lines[i].text.find('{') == std::string::npos, lines[i].text.c_str());
        }
    }

    // Every row the summary can ask for is in the table, and the suit rows
    // name each suit as the catalogue's cards do.
    void everySummaryRowExists() {
        for (SummaryKey key :
             {Heading,     MajorCount,   MajorNone,     MajorFew,      MajorSome,
              MajorMany,   MajorAll,     MajorOnlyDeck, SuitsEven,     CourtsCount,
              CourtsNone,  CourtsSome,   CourtsMany,    ReversedCount, ReversedNone,
              ReversedFew, ReversedSome, ReversedMost,  ReversedAll,   ReversalsOff})
            QVERIFY(!content::summaryText(key).empty());
        // "23 - King of Batons": the suit's name closes its King's name.
        auto suitName = [](int suit) {
            const std::string_view king =
                content::cardEntry(content::kFirstMinor + suit * content::kCardsPerSuit)
                    ->numberName;
            return king.substr(king.rfind(' ') + 1);
        };
        int pair = 0;
        for (int suit = 0; suit < content::kSuitCount; ++suit) {
            for (SummaryKey key : {SuitCount, SuitLeads, SuitMissing})
                QVERIFY2(content::summaryText(key, suit).find(suitName(suit)) !=
                             std::string_view::npos,
                         suitName(suit).data());
            // A tie names its two suits in the order of the pairs.
            for (int other = suit + 1; other < content::kSuitCount; ++other, ++pair) {
                const std::string_view tie = content::summaryText(SuitsTie, pair);
                QVERIFY2(tie.starts_with(std::string(suitName(suit)) + " and " +
                                         std::string(suitName(other))),
                         tie.data());
            }
        }
        QVERIFY(content::summaryText(SuitsTie, pair).empty());
        for (int number = 1; number <= 10; ++number)
            QVERIFY(!content::summaryText(NumberRepeats, number).empty());
        QVERIFY(content::summaryText(NumberRepeats, 11).empty());
        QCOMPARE(reading::fillCounts("{count} of {cards}, {count}", 3, 10),
                 std::string("3 of 10, 3"));
    }

    void lookUpShowsTheGeneralTextUpright() {
        FixedClockRandom clock(5000.0f);
        ReadingSession session(clock);
        session.deal();
        session.openPosition(2); // reversed in this deal
        const reading::CardView view = session.lookUp(59);
        QCOMPARE(view.card, 59);
        QVERIFY(!view.reversed);
        QCOMPARE(view.heading, content::kGeneralHeading);
        QCOMPARE(view.interpretation, content::generalText(59));
        QCOMPARE(session.state().CurrentOrientation, 1);
        QCOMPARE(session.lookUp(0).card, 0);
        QCOMPARE(session.lookUp(79).card, 0);
    }
};

QTEST_GUILESS_MAIN(TestReadingSession)
#include "test_reading_session.moc"
