#pragma once
// The printed forms of a card's texts, derived from the texts the card reading
// window shows: the number-name with two blanks, the title on one or two lines,
// the attributes of one orientation without the commas of the Major Arcana
// lists, the printed wordings, and lines broken to a fixed width.
#include "content/printed.h"
#include "reading/readingstate.h"

#include <string>
#include <string_view>
#include <vector>

namespace print {

inline constexpr int kAttributeWidth = 56;
inline constexpr int kInterpretationWidth = 52;

// Lines of at most `width` characters (UTF-8 text, counted in characters, not
// bytes), broken at blanks. Blanks at both ends
// are dropped, blanks at a break are not printed, inner runs of blanks stay.
// A word longer than the width stands alone on its line.
std::vector<std::string> breakLines(std::string_view text, int width);

// The printed wordings for one source text of a card applied to `text`.
// orientation: 1 upright, anything else reversed; house: the life area.
std::string applyWordings(std::string_view text, int card, content::PrintedSource source,
                          int orientation, int house = 0);

// "1  The Magician" for card 1; empty outside 1..78.
std::string printedNumberName(int card);
// One or two title lines; none outside 1..78.
std::vector<std::string> printedTitleLines(int card);
// The attribute lines of the card's orientation; none outside 1..78.
std::vector<std::string> printedAttributeLines(int card, int orientation);

// The whole card header: two blank lines, then, for a card 1..78, the
// number-name, the title lines, a blank line and the attribute lines.
std::vector<std::string> headerLines(int card, int orientation);

// The printed interpretation of CurrentCard, chosen as the card reading window
// chooses it (deck, card, CurrentHouse, CurrentOrientation); none when that
// window would show nothing.
std::vector<std::string> interpretationLines(const ReadingState &state);
} // namespace print
