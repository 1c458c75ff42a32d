/*
 * Deals a reading into the ReadingState: a distinct card and an orientation for every position,
 * and a house for each position that reads one. All three draws use one shared ClockRandom.
 * dealReading runs them in a fixed order, so each later draw picks up the generator where the
 * earlier one left it.
 */
#include "reading/deal.h"

#include "platform/clockrandom.h"

#include <cmath>

namespace reading {

namespace {
// The deal draws one of the houses of the Zodiac; key 13, the overview, is
// only ever a position's fixed key.
constexpr int kZodiacHouses = 12;
} // namespace

int drawInRange(ClockRandom &rng, int k) {
    // Scales one draw to 1..k. For example, a draw of 0.5 with k = 22 gives floor(11.0) + 1 = 12.
    return static_cast<int>(std::floor(rng.next() * float(k))) + 1;
}

void DrawCards(ReadingState &state, ClockRandom &rng) {
    const int cards = deckSize(state.deck);
    int16_t slot = 1;
    while (slot <= content::kMaxPositions) {
        rng.seed(rng.secondsSinceMidnight());
        const int16_t candidate = static_cast<int16_t>(drawInRange(rng, cards));
        bool taken = false;
        // Only slots already filled are compared, so a repeated card is thrown away and slot stays
        // put until a card not yet dealt comes up.
        for (int16_t compare = 1; compare < slot; ++compare)
            if (state.DrawnCards[compare] == candidate)
                taken = true;
        if (taken)
            continue;
        state.DrawnCards[slot] = candidate;
        ++slot;
    }
}

void DrawHouses(ReadingState &state, ClockRandom &rng) {
    for (int n = 1; n < int(state.PositionHouse.size()); ++n)
        state.PositionHouse[n] = drawInRange(rng, kZodiacHouses);
}

void DrawOrientations(ReadingState &state, ClockRandom &rng) {
    for (int n = 1; n <= content::kMaxPositions; ++n) {
        const int drawn = drawInRange(rng, 2);
        state.PositionOrientation[n] = state.reversals ? drawn : 1;
    }
}

void dealReading(ReadingState &state, ClockRandom &rng) {
    DrawCards(state, rng);
    DrawHouses(state, rng);
    DrawOrientations(state, rng);
    for (int n = 1; n <= content::kMaxPositions; ++n)
        state.PositionCard[n] = state.DrawnCards[n];
}

} // namespace reading
