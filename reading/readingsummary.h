#pragma once
// The reading summary: what the cards of a laid-out spread add up to (Major
// Arcana, suits, court cards, repeated numbers, reversals), and the lines that
// say so, each one row of the summary table with its counts filled in.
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
// reversals), each a list of lines. Suits, court cards and numbers speak only
// of a 78-card deal.
std::vector<std::vector<SummaryLine>> summaryLines(const SpreadCounts &counts);

// A row's text with "{count}" and "{cards}" filled in.
std::string fillCounts(std::string_view text, int count, int cards);

} // namespace reading
