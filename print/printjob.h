#pragma once
// The print job of a laid-out reading: the spread's title line, then for each
// position of the spread the card header, the position heading and the
// interpretation, three positions to a page. Each position is opened through
// the reading session exactly as the card reading window opens it.
//
// Every step returns false when the printer failed; the job then stops at
// once, prints nothing more and discards the unfinished document.
#include "reading/readingsession.h"

#include <string>

class LinePrinter;

namespace print {

inline constexpr int kFontPoints = 10;
inline constexpr int kPositionsPerPage = 3;

// The whole job on the given printer; true when the document was handed over.
bool PSetup(reading::ReadingSession &session, LinePrinter &printer);

// The lines the whole job prints, as plain UTF-8 text with a line feed after
// each line; a page end adds nothing of its own (the blank lines that open
// each page are printed lines like any other).
std::string readingText(reading::ReadingSession &session);

// The card header of CurrentCard in CurrentOrientation.
bool PRhead1(const ReadingState &state, LinePrinter &printer);
// A blank line and the position heading of an opened card, if it has one.
bool PCardsetup(const reading::CardView &view, LinePrinter &printer);
// The interpretation of CurrentCard.
bool PWhatmean(const ReadingState &state, LinePrinter &printer);

} // namespace print
