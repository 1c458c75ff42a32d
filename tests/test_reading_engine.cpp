// The deal, the position headings with their life-area keys, and the choice of
// interpretation, without any window.
#include "content/lifearea.h"
#include "content/spreads.h"
#include "platform/clockrandom.h"
#include "reading/deal.h"
#include "reading/interpretation.h"

#include <QtTest>
#include <set>

class TestReadingEngine : public QObject {
    Q_OBJECT

    static void checkDeal(const ReadingState &s, int deckSize) {
        // The set only grows on new card numbers, so its final size shows whether any card was
        // dealt twice.
        std::set<int> cards;
        // Positions run from 1 to 13, so index 0 of each array is never checked.
        for (int n = 1; n <= 13; ++n) {
            QVERIFY(s.PositionCard[n] >= 1 && s.PositionCard[n] <= deckSize);
            // Each position must hold exactly the card drawn at the same index.
            QCOMPARE(s.PositionCard[n], s.DrawnCards[n]);
            cards.insert(s.PositionCard[n]);
            // The orientation is 1 for upright and 2 for reversed; the loops below count a 2 as
            // reversed.
            QVERIFY(s.PositionOrientation[n] == 1 || s.PositionOrientation[n] == 2);
        }
        QCOMPARE(int(cards.size()), 13);
        // Only positions 1 to 12 carry a life-area key, and keys may repeat, so only their range
        // is checked.
        for (int n = 1; n <= 12; ++n)
            QVERIFY(s.PositionHouse[n] >= 1 && s.PositionHouse[n] <= 12);
    }

  private slots:
    void dealsAreCompleteAndDistinct_data() {
        QTest::addColumn<bool>("majorOnly");
        QTest::addColumn<bool>("realClock");
        QTest::newRow("22 cards, clock standing still") << true << false;
        QTest::newRow("78 cards, clock standing still") << false << false;
        QTest::newRow("22 cards, real clock") << true << true;
        QTest::newRow("78 cards, real clock") << false << true;
    }
    void dealsAreCompleteAndDistinct() {
        QFETCH(bool, majorOnly);
        QFETCH(bool, realClock);
        FixedClockRandom fixed(43210.0f);
        SystemClockRandom real;
        // The cast gives both branches of the conditional the same reference type. Without it, the
        // choice between the two clock sources would not compile.
        ClockRandom &rng = realClock ? static_cast<ClockRandom &>(real) : fixed;
        std::set<int> seenCards, seenHouses;
        int reversed = 0;
        // 3000 deals are enough for every card, every key and both orientations to turn up, with
        // either deck.
        for (int i = 0; i < 3000; ++i) {
            ReadingState s;
            s.deck = majorOnly ? Deck::MajorArcana : Deck::FullDeck;
            reading::dealReading(s, rng);
            checkDeal(s, majorOnly ? 22 : 78);
            for (int n = 1; n <= 13; ++n) {
                seenCards.insert(s.PositionCard[n]);
                reversed += s.PositionOrientation[n] == 2;
            }
            for (int n = 1; n <= 12; ++n)
                seenHouses.insert(s.PositionHouse[n]);
        }
        // Every card, every key and both orientations come up.
        QCOMPARE(int(seenCards.size()), majorOnly ? 22 : 78);
        QCOMPARE(int(seenHouses.size()), 12);
        // 3000 deals of 13 cards give 39000 orientations. The reversed count must fall between
        // 17550 and 21450, which is roughly half.
        QVERIFY(reversed > 3000 * 13 * 0.45 && reversed < 3000 * 13 * 0.55);
    }

    void headingsAndTheirKeys() {
        ReadingState s;
        for (int n = 1; n <= 12; ++n)
            s.PositionHouse[n] = 100 + n; // tells which entry a position copied
        for (const content::Spread &spread : content::spreads()) {
            s.SpreadCode = static_cast<int16_t>(spread.code);
            for (int n = 1; n <= 13; ++n) {
                // CurrentHouse is reset on every pass, so a heading that sets nothing shows up as
                // -1.
                s.CurrentHouse = -1;
                const auto heading = reading::cardSetup(spread, n, s);
                if (n > spread.positions()) {
                    QVERIFY(!heading);
                    QCOMPARE(s.CurrentHouse, -1); // left unchanged
                    continue;
                }
                QVERIFY(heading && !heading->empty());
                // By default a position reads its own dealt key. For example, position 3 expects
                // 103.
                int expected = 100 + n;
                if (spread.code == 6)
                    expected = n; // Zodiac: each house fixed, 13 the overview
                else if (spread.code == 7)
                    expected = std::array{0, 4, 3, 7, 10, 12, 2, 12, 8}[n];
                else if (spread.code == 8 && n == 2)
                    expected = 111; // French Cross position 2 reads key 11
                // For spread 7, position 4 must set key 7, taken from the table at index 4.
                QCOMPARE(s.CurrentHouse, expected);
            }
        }
        auto text = [](int code, int position) {
            const content::Spread *spread = content::findSpread(content::spreads(), code);
            return QString::fromUtf8(spread->heading(position)->text);
        };
        QCOMPARE(text(6, 13), QString("THE COMPREHENSIVE OVERVIEW OF THIS READING:"));
        QCOMPARE(text(5, 1), QString("THE DOMINATE BASIC CONDITIONS OF THE PAST:"));
        QCOMPARE(text(11, 1), QString("THE DOMINATE BASIC CONDITIONS OF THE PAST"));
        QCOMPARE(text(2, 9), QString("THE QUERENT'S HOPES AND FEARS:"));
        QCOMPARE(text(7, 8), QString("COMPREHENSIVE OVERVIEW:"));
        // Codes 0 and 12 match no spread, so the lookup gives null.
        QVERIFY(!content::findSpread(content::spreads(), 0));
        QVERIFY(!content::findSpread(content::spreads(), 12));
        QVERIFY(!content::spreads()[0].heading(0) && !content::spreads()[0].heading(6));
    }

    void interpretationFollowsDeckKeyAndOrientation() {
        ReadingState s;
        // Card 1 is read with key 1, upright, using the default 22-card deck.
        s.CurrentCard = 1;
        s.CurrentHouse = 1;
        s.CurrentOrientation = 1;
        const auto upright = reading::positionInterpretation(s);
        QVERIFY(upright && upright->starts_with("YOU MAY BE BLESSED WITH DIVINE KNOWLEDGE."));
        s.CurrentOrientation = 2;
        QVERIFY(reading::positionInterpretation(s)->starts_with("YOU MAY EXPERIENCE AN EMPTINESS"));
        // Key 13 is still accepted here and reads the card's reversed text for key 13.
        s.CurrentHouse = 13; // only a heading sets the overview key
        QCOMPARE(*reading::positionInterpretation(s), content::lifeAreaText(1, 13, 2));
        // Keys above 13 or below 1 give no interpretation at all.
        s.CurrentHouse = 14;
        QVERIFY(!reading::positionInterpretation(s));
        s.CurrentHouse = 0;
        QVERIFY(!reading::positionInterpretation(s));

        // The 78-card deck gives the general text whatever the key and orientation.
        s.deck = Deck::FullDeck;
        // At this point the key is 0 and the card is reversed, yet the full deck still answers
        // with the general text.
        const auto general = reading::positionInterpretation(s);
        QVERIFY(general && general->starts_with("SKILL AND INITIATIVE"));
        s.CurrentOrientation = 1;
        s.CurrentHouse = 5;
        QCOMPARE(*reading::positionInterpretation(s), *general);

        // A Minor Arcana card with the 22-card deck writes nothing.
        s.deck = Deck::MajorArcana;
        // Card 40 lies beyond the 22 Major cards, so the 22-card deck finds no text for it.
        s.CurrentCard = 40;
        QVERIFY(!reading::positionInterpretation(s));
        QVERIFY(!reading::Mean78(ReadingState{}));
    }
};

// The suite runs without creating a GUI application, which suits these tests because none opens a
// window.
QTEST_GUILESS_MAIN(TestReadingEngine)
#include "test_reading_engine.moc"
