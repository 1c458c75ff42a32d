#include "platform/clockrandom.h"
#include "platform/twips.h"

#include <QtTest>
#include <set>

class TestPlatformBasics : public QObject {
    Q_OBJECT
private slots:
    void twipsConvertAt15PerPixel()
    {
        QCOMPARE(twips::px(15), 1);
        QCOMPARE(twips::px(11910), 794);
        QCOMPARE(twips::px(-120), -8);
        QCOMPARE(twips::rect(480, 240, 2175, 2775), QRect(32, 16, 145, 185));
    }
    void reseedingWithSameClockDoesNotRepeat()
    {
        FixedClockRandom r(1234.0f);
        std::set<float> seen;
        for (int i = 0; i < 1000; ++i) {
            r.seed(r.secondsSinceMidnight());
            float v = r.next();
            QVERIFY(v >= 0.0f && v < 1.0f);
            seen.insert(v);
        }
        QVERIFY(seen.size() > 990);
    }
};

QTEST_GUILESS_MAIN(TestPlatformBasics)
#include "test_platform_basics.moc"
