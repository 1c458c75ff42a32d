#include "print/printjob.h"

#include "content/spreads.h"
#include "platform/lineprinter.h"
#include "print/printedtext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace print {

namespace {

bool printLines(LinePrinter &printer, const std::vector<std::string> &lines) {
    for (const std::string &line : lines)
        if (!printer.printLine(line))
            return false;
    return true;
}

bool blankLines(LinePrinter &printer, int count) {
    for (int i = 0; i < count; ++i)
        if (!printer.printLine({}))
            return false;
    return true;
}

// Keeps what a job prints as text; it never fails.
class TextPrinter : public LinePrinter {
  public:
    std::string text;
    bool setFontSize(int) override {
        text.clear();
        return true;
    }
    bool printLine(std::string_view line) override {
        text.append(line).push_back('\n');
        return true;
    }
    bool newPage() override { return true; }
    bool endDocument() override { return true; }
    void abortDocument() override { text.clear(); }
};

bool positionBlock(int n, reading::ReadingSession &session, LinePrinter &printer) {
    const reading::CardView view = session.openPosition(n);
    const ReadingState &state = session.state();
    return PRhead1(state, printer) && PCardsetup(view, printer) && blankLines(printer, 1) &&
           PWhatmean(state, printer);
}

bool runJob(reading::ReadingSession &session, LinePrinter &printer) {
    if (!printer.setFontSize(kFontPoints))
        return false;
    const content::Spread &spread = session.spread();
    if (!blankLines(printer, 5) || !printer.printLine(spread.printedTitle) ||
        !blankLines(printer, 1))
        return false;
    const int positions = std::min(spread.positions(), content::kMaxPositions);
    for (int n = 1; n <= positions; ++n) {
        if (!positionBlock(n, session, printer))
            return false;
        if (n % kPositionsPerPage == 0 && n < positions &&
            !(printer.newPage() && blankLines(printer, 7)))
            return false;
    }
    return printer.endDocument();
}

} // namespace

bool PSetup(reading::ReadingSession &session, LinePrinter &printer) {
    if (runJob(session, printer))
        return true;
    printer.abortDocument();
    return false;
}

std::string readingText(reading::ReadingSession &session) {
    TextPrinter printer;
    PSetup(session, printer);
    return printer.text;
}

bool PRhead1(const ReadingState &state, LinePrinter &printer) {
    return printLines(printer, headerLines(state.CurrentCard, state.CurrentOrientation));
}

bool PCardsetup(const reading::CardView &view, LinePrinter &printer) {
    if (!blankLines(printer, 1))
        return false;
    return view.heading.empty() || printer.printLine(view.heading);
}

bool PWhatmean(const ReadingState &state, LinePrinter &printer) {
    return printLines(printer, interpretationLines(state));
}

} // namespace print
