#include "print/printjob.h"

#include "content/printed.h"
#include "content/spreads.h"
#include "platform/lineprinter.h"
#include "print/printedtext.h"
#include "reading/interpretation.h"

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

bool positionBlock(int n, ReadingState &state, LinePrinter &printer) {
    state.CurrentCard = state.PositionCard[n];
    state.CurrentOrientation = state.PositionOrientation[n];
    // The heading sets CurrentHouse, which the interpretation then reads.
    return PRhead1(state, printer) && PCardsetup(n, state, printer) && blankLines(printer, 1) &&
           PWhatmean(state, printer);
}

bool runJob(ReadingState &state, LinePrinter &printer) {
    if (!printer.setFontSize(kFontPoints))
        return false;
    if (!blankLines(printer, 5) ||
        !printer.printLine(content::printedSpreadTitle(state.SpreadCode)) ||
        !blankLines(printer, 1))
        return false;
    const content::Spread *spread = content::spreadByCode(state.SpreadCode);
    const int positions = spread ? spread->positions : 0;
    for (int n = 1; n <= positions; ++n) {
        if (!positionBlock(n, state, printer))
            return false;
        if (n % kPositionsPerPage == 0 && n < positions &&
            !(printer.newPage() && blankLines(printer, 7)))
            return false;
    }
    return printer.endDocument();
}

} // namespace

bool PSetup(ReadingState &state, LinePrinter &printer) {
    if (runJob(state, printer))
        return true;
    printer.abortDocument();
    return false;
}

bool PSetup(ReadingState &state) {
    QtLinePrinter printer;
    return PSetup(state, printer);
}

bool PRhead1(const ReadingState &state, LinePrinter &printer) {
    return printLines(printer, headerLines(state.CurrentCard, state.CurrentOrientation));
}

bool PCardsetup(int position, ReadingState &state, LinePrinter &printer) {
    if (!blankLines(printer, 1))
        return false;
    const auto heading = reading::cardSetup(position, state);
    return !heading || printer.printLine(*heading);
}

bool PWhatmean(const ReadingState &state, LinePrinter &printer) {
    return printLines(printer, interpretationLines(state));
}

bool PMean78(const ReadingState &state, LinePrinter &printer) {
    return printLines(printer, generalLines(state));
}

} // namespace print
