// The reading session: golden deals from fixed clocks, the deck and spread
// choice with its signals, and the one opening sequence that the card reading
// window and the print job share.
#include "content/catalogue.h"
#include "content/general.h"
#include "content/lifearea.h"
#include "content/spreads.h"
#include "content/uitext.h"
#include "platform/clockrandom.h"
#include "reading/readingsession.h"
#include "readingfixture.h"

#include <QSignalSpy>
#include <QtTest>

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

} // namespace

class TestReadingSession : public QObject {
    Q_OBJECT
  private slots:
    // The exact cards, keys and orientations of a few fixed clocks, dealt
    // through the session as the main window deals them. Any change to the
    // order of the draws or to the copy into the positions shows here.
    void goldenDeals() {
        for (const GoldenDeal &g : kGolden) {
            FixedClockRandom clock(g.clock);
            ReadingSession session(clock);
            session.setDeck(g.deck);
            session.deal();
            const ReadingState &s = session.state();
            for (int n = 1; n <= 13; ++n) {
                QCOMPARE(s.PositionCard[n], g.cards[n - 1]);
                QCOMPARE(s.PositionOrientation[n], g.orientations[n - 1]);
            }
            for (int n = 1; n <= 12; ++n)
                QCOMPARE(s.PositionHouse[n], g.houses[n - 1]);
        }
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

    // No text applies to a Minor Arcana card read with the 22-card deck: the
    // view says so with an empty interpretation rather than none at all.
    void minorCardWithTheMajorDeckHasNoText() {
        ScriptedRandom random(dealScript({40, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 78));
        ReadingSession session(random);
        session.setDeck(Deck::FullDeck);
        session.deal();
        session.setDeck(Deck::MajorArcana); // read when opened, not when dealt
        const reading::CardView view = session.openPosition(1);
        QCOMPARE(view.card, 40);
        QVERIFY(view.interpretation.empty());
        QVERIFY(!view.heading.empty());
        QVERIFY(!session.openPosition(2).interpretation.empty());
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
