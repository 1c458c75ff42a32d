#pragma once
// Texts that exist only on paper (besides each spread's title line, which its
// record holds): the cards whose
// title prints as two lines, and the few wordings in which a printed text differs
// from the text the card reading window shows. Everything else a printout holds
// is derived from the catalogue and the interpretation tables.
#include <span>
#include <string_view>

namespace content {

struct PrintedTitle {
    int card;
    std::string_view first;
    std::string_view second;
};

// The two printed title lines of a card, or nullptr when its catalogue title
// prints as one line.
const PrintedTitle *printedTitle(int card);

// Which source text a printed wording applies to.
enum class PrintedSource { Attributes, LifeArea, General };

struct PrintedWording {
    int card;
    PrintedSource source;
    int orientation; // 1 upright, 2 reversed, 0 either
    int house;       // life area 1..13 for LifeArea, else 0
    std::string_view from;
    std::string_view to;
};

// Every printed wording; each replaces the first occurrence of `from` in its text.
std::span<const PrintedWording> printedWordings();

} // namespace content
