#pragma once
// The texts of the reading summary: what the cards of a laid-out spread add up
// to, one row for each thing the summary can say. A row may hold "{count}"
// (the count it speaks of) and "{cards}" (the cards of the spread); the
// summary fills them in and shows each row as one line.
#include <span>
#include <string_view>

namespace content {

enum class SummaryKey {
    Heading,
    // The share of Major Arcana cards. MajorCount states it without reading
    // anything into it.
    MajorCount,
    MajorNone,
    MajorFew,
    MajorSome,
    MajorMany,
    MajorAll,
    MajorOnlyDeck, // dealt from the 22-card deck, which holds nothing else
    // Per suit: index 0..3 (Batons, Cups, Swords, Pentacles).
    SuitCount,
    SuitLeads,
    SuitMissing,
    // Per pair of suits tied at the top: index 0..5 (Batons and Cups, Batons
    // and Swords, Batons and Pentacles, Cups and Swords, Cups and Pentacles,
    // Swords and Pentacles).
    SuitsTie,
    SuitsEven,
    CourtsCount,
    CourtsNone,
    CourtsSome,
    CourtsMany,
    // Per number: index 1..10 (Aces .. Tens).
    NumberRepeats,
    ReversedCount,
    ReversedNone,
    ReversedFew,
    ReversedSome,
    ReversedMost,
    ReversedAll,
    ReversalsOff, // dealt with "Reversed Cards" unchecked
};

struct SummaryText {
    SummaryKey key;
    int index; // suit or number for the rows that have one, else 0
    std::string_view text;
};

std::span<const SummaryText> summaryTexts();
// The text of one row, or empty for a key and index the table lacks.
std::string_view summaryText(SummaryKey key, int index = 0);

} // namespace content
