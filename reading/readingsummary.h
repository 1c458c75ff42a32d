#pragma once
// The reading summary: what the cards of a laid-out spread add up to (Major
// Arcana, suits, court cards, repeated numbers, reversals), and the lines that
// say so, each one row of the summary table with its counts filled in. A line
// reads a meaning into a count only where the count is far from what chance
// deals; otherwise it states the count, or says nothing of a count of none.
#include "content/catalogue.h"
#include "content/summary.h"
#include "reading/readingstate.h"

#include <array>
#include <string>
#include <vector>

namespace reading {

struct SpreadCounts {
    int cards = 0; // cards of the spread, positions 1..N
    int majors = 0;
    bool fullDeck = false; // dealt from the 78-card deck
    bool reversals = true; // dealt with reversals on
    std::array<int, content::kSuitCount> suits{};
    int courts = 0;
    std::array<int, 11> numbers{}; // numbers[1..10]: Aces .. Tens
    int reversed = 0;
};

// Counts positions 1..positions of the state; `dealtFrom` and `reversals` are
// the deck and the switch the reading was dealt with.
SpreadCounts countSpread(const ReadingState &state, int positions, Deck dealtFrom, bool reversals);

struct SummaryLine {
    content::SummaryKey key;
    int index;
    std::string text;
};
// The summary in groups (Major Arcana; suits; court cards; numbers;
// reversals), each a list of lines; a group with nothing to say is left out.
// Suits, court cards and numbers speak only of the Minor cards of a 78-card
// deal. Spreads of one or two cards get their counts alone.
std::vector<std::vector<SummaryLine>> summaryLines(const SpreadCounts &counts);

// A row's text with "{count}" and "{cards}" filled in.
std::string fillCounts(std::string_view text, int count, int cards);

} // namespace reading
