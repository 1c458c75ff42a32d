#pragma once
// The shuffle and deal: a distinct card and an orientation for each of the
// kMaxPositions positions and the positions' life-area keys, drawn into the
// reading state. The deck is read from the state.
#include "reading/readingstate.h"

class ClockRandom;

namespace reading {

// A value in 1..k from one draw of the generator.
int drawInRange(ClockRandom &rng, int k);

// Fills DrawnCards[1..kMaxPositions] with distinct cards, seeding from the clock before
// every candidate so a rejected candidate costs a new seed and a new value.
void DrawCards(ReadingState &state, ClockRandom &rng);
// PositionHouse[1..kMaxPositions-1] = one of the twelve houses 1..12, independent draws without a
// new seed.
void DrawHouses(ReadingState &state, ClockRandom &rng);
// PositionOrientation[1..kMaxPositions] = 1 (upright) or 2 (reversed). With reversals off
// the values are drawn all the same and every position is set upright, so the
// generator runs exactly as with reversals on.
void DrawOrientations(ReadingState &state, ClockRandom &rng);
// The three draws in order and the copy of DrawnCards into PositionCard.
void dealReading(ReadingState &state, ClockRandom &rng);

} // namespace reading
