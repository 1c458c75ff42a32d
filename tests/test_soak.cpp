// A soak of the reading table: 1,000 cycles of deal, open every position of the
// spread, look up a card from the Cards menu, print the reading to a recording
// printer and end the reading. The live heap must stay flat across the cycles;
// in the sanitizer build the leak check at exit covers the rest. Driven through
// the main window and its menu, printing through the printer factory the
// program was given.
#include "app/form5.h"
#include "app/form99.h"
#include "appfixture.h"
#include "content/spreads.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"

#include <QLabel>
#include <QtTest>

#include <malloc.h>

#include "sanitizer.h"

#ifdef VELWYN_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Bytes the program holds on the heap now (freed memory held back by the
// sanitizer's quarantine does not count).
qint64 liveHeapBytes() {
#ifdef VELWYN_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// Keeps the count of lines and documents only, so the printer holds no memory
// that grows with the cycles.
class CountingPrinter : public LinePrinter {
  public:
    int lines = 0;
    int documents = 0;
    bool setFontSize(int) override { return true; }
    bool printLine(std::string_view) override { return ++lines > 0; }
    bool newPage() override { return true; }
    bool endDocument() override { return ++documents > 0; }
    void abortDocument() override {}
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR")); }

    void thousandReadingsKeepTheHeapFlat() {
        FakeModPlug plugin;
        FixedClockRandom random(4321.0f);
        CountingPrinter printer;
        RecordedMessages messages;
        ProgramCursor cursor;
        auto program = std::make_unique<Program>(
            plugin, random, cursor,
            [&printer] { return std::make_unique<ForwardingPrinter>(printer); }, messages);
        Form99 *f = program->showMainWindow();
        const content::Spread *spread = &program->session().spread();
        constexpr int kCycles = 1000;
        constexpr int kWarmUp = 100; // caches, fonts and glyphs fill during the first cycles
        qint64 afterWarmUp = 0;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            f->Command19_Click();
            for (int n = 1; n <= spread->positions(); ++n)
                f->openPosition(n);
            QVERIFY(f->form5());
            QVERIFY(!cardBox(f->form5(), "Text5")->text().isEmpty());
            f->Card_Lookup(cycle % 78 + 1);
            triggerAction(f, "Print_Reading");
            f->form5()->close();
            f->Command20_Click();
            flushDeletes();
            if (cycle == kWarmUp)
                afterWarmUp = liveHeapBytes();
        }
        const qint64 growth = liveHeapBytes() - afterWarmUp;
        QCOMPARE(printer.documents, kCycles);
        QVERIFY(printer.lines > kCycles * spread->positions());
        // 900 cycles: a leak of even one small allocation per cycle shows.
        QVERIFY2(growth < 256 * 1024,
                 qPrintable(QString("the live heap grew by %1 bytes").arg(growth)));
        program.reset();
        flushDeletes();
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
