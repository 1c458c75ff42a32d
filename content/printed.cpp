/*
 * Holds what only a printout shows: the two-line titles of nine cards and the wordings that differ
 * on paper. A linear lookup finds a title by card, and a span exposes the wording table.
 */
#include "content/printed.h"

#include <array>

namespace content {

namespace {

// clang-format off
constexpr PrintedTitle kTitles[] = {
    {4, "Son of the Morning;", "Chief among the Mighty"},
    {5, "The Pope", "The Magus of the Eternal"},
    {6, "The Children of the Voice", "The Oracle of the Gods"},
    {7, "The Child of the Waters", "The Lord of the Triumph"},
    {8, "Fortitude", "The Daughter of the Sword"},
    {11, "The Daughter of the Truth", "The Ruler of the Balance"},
    {14, "Daughter of the Reconcilers", "The Bringer Forth of Life"},
    {15, "The Lord of the Gates", "Child of the Forces of Time"},
    {17, "The Daughter of Firmament", "Dweller between the Waters"},
};

using enum PrintedSource;
// Rows with the same card, source, orientation and key stay separate, so each from-text is matched
// on its own: card 3, upright, key 2 has two rows. General and Attributes rows carry key 0.
constexpr PrintedWording kWordings[] = {
    {2, Attributes, 2, 0, "POSSESSIVENESS", "POSSESSIVE"},
    {10, Attributes, 2, 0, "CHANGE OF FORTUNE OVER A LONGER PERIOD OF TIME",
     "SAME AS ABOVE OVER A LONGER TIME"},
    {45, Attributes, 1, 0, "DISAPPOINTMENT,", "DISAPPOINTMENT"},
    {3, LifeArea, 1, 2, "WOMEN 'S", "WOMEN'S"},
    {3, LifeArea, 1, 2, "LIFE 'S", "LIFE'S"},
    {3, LifeArea, 1, 5, "LIFE 'S", "LIFE'S"},
    {5, LifeArea, 1, 6, "MATTERS OF EVERYDAY LIFE.", "ALL MATTERS OF EVERYDAY LIFE."},
    {15, LifeArea, 1, 10, "IN THIS POSITION", "IN THIS HOUSE"},
    {16, LifeArea, 2, 8, "DON'T RELY ON ADVICE", "DO NOT RELY ON ADVICE"},
    {65, General, 0, 0, "FOR WEALTH THE WEALTH", "FOR WEALTH. THE WEALTH"},
};
// clang-format on

} // namespace

// Returns the first row whose card matches. A card not listed, such as 1, gets nullptr.
const PrintedTitle *printedTitle(int card) {
    for (const PrintedTitle &t : kTitles)
        if (t.card == card)
            return &t;
    return nullptr;
}

// The span views the static array, so it stays valid for the whole run.
std::span<const PrintedWording> printedWordings() {
    return kWordings;
}

} // namespace content
