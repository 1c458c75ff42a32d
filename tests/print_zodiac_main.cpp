// Test-only program for e2e_print.sh: prints a fixed Zodiac reading on the
// system's default printer through the real print path.
//   print_zodiac           prints; exit 0 when the document was handed over,
//                          1 when nothing was printed; the time taken goes to stderr
//   print_zodiac --expect  lists "<page>\t<text>" for the title line and every
//                          heading the printout must hold
//   print_zodiac --pdf F   writes the reading as the PDF file F (e2e_save.sh);
//                          exit 0 when it is in place, else 1 with the message
//                          the user would see on stderr
#include "content/spreads.h"
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "print/printjob.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

static QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    constexpr int kZodiac = 6;
    const content::Spread &zodiac = *content::findSpread(content::spreads(), kZodiac);

    if (app.arguments().contains("--expect")) {
        QTextStream out(stdout);
        out << 1 << '\t' << text(zodiac.printedTitle) << '\n';
        for (int n = 1; n <= 13; ++n)
            out << (n - 1) / 3 + 1 << '\t' << text(zodiac.heading(n)->text) << '\n';
        return 0;
    }

    FixedClockRandom random(30000.0f);
    reading::ReadingSession session(random);
    session.chooseSpread(kZodiac);
    session.deal();

    if (const qsizetype pdf = app.arguments().indexOf("--pdf"); pdf > 0) {
        PdfLinePrinter printer(app.arguments().value(pdf + 1), localePaper());
        if (print::PSetup(session, printer))
            return 0;
        QTextStream(stderr) << printer.errorMessage() << '\n';
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<QtLinePrinter> printer = QtLinePrinter::systemDefault();
    const bool printed = printer && print::PSetup(session, *printer);
    QTextStream(stderr) << "print_zodiac: " << (printed ? "printed" : "nothing printed") << " in "
                        << timer.elapsed() << " ms\n";
    return printed ? 0 : 1;
}
