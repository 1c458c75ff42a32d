// Test-only program for e2e_print.sh: prints a fixed Zodiac reading on the
// system's default printer through the real print path.
//   print_zodiac           prints; exit 0 when the document was handed over,
//                          1 when nothing was printed; the time taken goes to stderr
//   print_zodiac --expect  lists "<page>\t<text>" for the title line and every
//                          heading the printout must hold
#include "content/headings.h"
#include "content/printed.h"
#include "print/printjob.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

static QString latin1(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    constexpr int kZodiac = 6;

    if (app.arguments().contains("--expect")) {
        QTextStream out(stdout);
        out << 1 << '\t' << latin1(content::printedSpreadTitle(kZodiac)) << '\n';
        for (int n = 1; n <= 13; ++n)
            out << (n - 1) / 3 + 1 << '\t' << latin1(content::positionHeading(kZodiac, n)->text)
                << '\n';
        return 0;
    }

    ReadingState state;
    state.SpreadCode = kZodiac;
    state.Option1 = true;
    for (int n = 1; n <= 13; ++n) {
        state.PositionCard[n] = int16_t(n);
        state.PositionOrientation[n] = n % 2 ? 1 : 2;
    }
    for (int k = 1; k <= 12; ++k)
        state.PositionHouse[k] = k;

    QElapsedTimer timer;
    timer.start();
    const bool printed = print::PSetup(state);
    QTextStream(stderr) << "print_zodiac: " << (printed ? "printed" : "nothing printed") << " in "
                        << timer.elapsed() << " ms\n";
    return printed ? 0 : 1;
}
