#pragma once
// The card catalogue: for each card index 1..78 the texts that head the card
// reading window and the name of the card's picture file. Texts are stored
// exactly as shown, including the two blanks after each lead-in and the few
// stored trailing blanks.
//
// Card index: 1..21 the numbered Major Arcana, 22 The Fool, then Batons 23..36,
// Cups 37..50, Swords 51..64, Pentacles 65..78, each suit running King, Queen,
// Knight, Page, Ace, Two .. Ten.
#include <string>
#include <string_view>

namespace content {

struct CardEntry {
    std::string_view numberName; // "1 - The Magician"
    std::string_view title;      // esoteric title, mixed case
    std::string_view positive;   // "POSITIVE ATTRIBUTES OF  ..."
    std::string_view reversed;   // "REVERSED ATTRIBUTES OF  ..."
};

inline constexpr int kCardCount = 78;
inline constexpr int kMajorCount = 22;
inline constexpr std::string_view kPositiveLeadIn = "POSITIVE ATTRIBUTES OF  ";
inline constexpr std::string_view kReversedLeadIn = "REVERSED ATTRIBUTES OF  ";

inline constexpr int kSuitCount = 4;
inline constexpr int kFirstMinor = kMajorCount + 1;
inline constexpr int kCardsPerSuit = 14;

// The suit 0..3 (Batons, Cups, Swords, Pentacles) of a Minor Arcana card, or
// -1 for any other index.
constexpr int minorSuit(int index) {
    return index >= kFirstMinor && index <= kCardCount ? (index - kFirstMinor) / kCardsPerSuit : -1;
}
// The rank within its suit of a Minor Arcana card: 0..3 the court (King,
// Queen, Knight, Page), 4 the Ace, 5..13 Two .. Ten; -1 for any other index.
constexpr int minorRank(int index) {
    return minorSuit(index) < 0 ? -1 : (index - kFirstMinor) % kCardsPerSuit;
}
// The number of a Minor Arcana card's pips, 1 (Ace) .. 10; 0 for a court card
// or any other index.
constexpr int pipNumber(int index) {
    return minorRank(index) >= 4 ? minorRank(index) - 3 : 0;
}

// The entry of a card 1..78, or nullptr for any other index.
const CardEntry *cardEntry(int index);
// The name of a card 1..78, its number-and-name line without the number
// ("The Magician", "Two Batons"); empty for any other index.
std::string_view cardName(int index);

// The picture file of a card 1..78 as the data-file manifest names it, opened
// by bare name in the working folder; empty for any other index.
std::string pictureFileName(int index);

} // namespace content
