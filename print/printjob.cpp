/*
 * Builds the printout of a dealt reading as pages of text lines and feeds it to a LinePrinter.
 * readingDocument walks the spread's positions and opens each one through the session first. That
 * updates the shared ReadingState, so the header and interpretation are then read for that
 * position. The same Document serves both printing and readingText. runJob stops at the first
 * printer step that fails, and printDocument then aborts the job.
 */
#include "print/printjob.h"

#include "content/spreads.h"
#include "platform/lineprinter.h"
#include "print/printedtext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace print {

namespace {

using Page = std::vector<std::string>;

void append(Page &page, const std::vector<std::string> &lines) {
    page.insert(page.end(), lines.begin(), lines.end());
}

void blankLines(Page &page, int count) {
    page.insert(page.end(), size_t(count), std::string());
}

void positionBlock(int n, reading::ReadingSession &session, Page &page) {
    // The position must be opened first: PRhead1 and PWhatmean read CurrentCard,
    // CurrentOrientation and CurrentHouse from the state this call sets.
    const reading::CardView view = session.openPosition(n);
    const ReadingState &state = session.state();
    PRhead1(state, page);
    PCardsetup(view, page);
    blankLines(page, 1);
    PWhatmean(state, page);
}

bool runJob(const Document &document, LinePrinter &printer) {
    if (!printer.setFontSize(kFontPoints))
        return false;
    for (size_t p = 0; p < document.pages.size(); ++p) {
        // The first page needs no newPage; each later page starts with one.
        if (p > 0 && !printer.newPage())
            return false;
        for (const std::string &line : document.pages[p])
            if (!printer.printLine(line))
                return false;
    }
    return printer.endDocument();
}

} // namespace

Document readingDocument(reading::ReadingSession &session) {
    Document document;
    document.pages.emplace_back();
    const content::Spread &spread = session.dealtSpread();
    // The first page opens with five blank lines, then the spread's printed title and one blank
    // line.
    blankLines(document.pages.back(), 5);
    document.pages.back().emplace_back(spread.printedTitle);
    blankLines(document.pages.back(), 1);
    const int positions = spread.positions();
    for (int n = 1; n <= positions; ++n) {
        positionBlock(n, session, document.pages.back());
        // Example: with 7 positions, pages break after positions 3 and 6. No break follows the
        // last position, so the document never ends on an empty page.
        if (n % kPositionsPerPage == 0 && n < positions) {
            document.pages.emplace_back();
            // Continuation pages open with seven blank lines.
            blankLines(document.pages.back(), 7);
        }
    }
    return document;
}

bool printDocument(const Document &document, LinePrinter &printer) {
    if (runJob(document, printer))
        return true;
    // Reached on any failed step, including a failed endDocument, so the unfinished job is
    // discarded.
    printer.abortDocument();
    return false;
}

bool PSetup(reading::ReadingSession &session, LinePrinter &printer) {
    return printDocument(readingDocument(session), printer);
}

std::string readingText(reading::ReadingSession &session) {
    std::string text;
    for (const Page &page : readingDocument(session).pages)
        for (const std::string &line : page)
            text.append(line).push_back('\n');
    return text;
}

void PRhead1(const ReadingState &state, Page &page) {
    append(page, headerLines(state.CurrentCard, state.CurrentOrientation));
}

void PCardsetup(const reading::CardView &view, Page &page) {
    blankLines(page, 1);
    if (!view.heading.empty())
        page.emplace_back(view.heading);
}

void PWhatmean(const ReadingState &state, Page &page) {
    append(page, interpretationLines(state));
}

} // namespace print
