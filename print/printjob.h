#pragma once
// The print job of a laid-out reading: the spread's title line, then for each
// position of the spread the card header, the position heading and the
// interpretation, three positions to a page. It reads the reading state as it
// stands and sets CurrentCard, CurrentOrientation and CurrentHouse position by
// position, as opening the positions in the card reading window does.
//
// Every procedure returns false when the printer failed; the job then stops at
// once, prints nothing more and discards the unfinished document.
#include "reading/readingstate.h"

class LinePrinter;

namespace print {

inline constexpr int kFontPoints = 10;
inline constexpr int kPositionsPerPage = 3;

// The whole job on the given printer; true when the document was handed over.
bool PSetup(ReadingState &state, LinePrinter &printer);
// The whole job on the system's default printer. Does nothing visible when no
// printer is installed or the printer fails.
bool PSetup(ReadingState &state);

// The card header of CurrentCard in CurrentOrientation.
bool PRhead1(const ReadingState &state, LinePrinter &printer);
// A blank line and the heading of position 1..13 in the current spread; sets
// CurrentHouse by the same rule as the card reading window's heading step.
bool PCardsetup(int position, ReadingState &state, LinePrinter &printer);
// The interpretation of CurrentCard.
bool PWhatmean(const ReadingState &state, LinePrinter &printer);
// The general interpretation of CurrentCard.
bool PMean78(const ReadingState &state, LinePrinter &printer);

} // namespace print
