#pragma once
// Life-area interpretation tables of the 22 Major Arcana cards: for each card,
// 13 rows (keys 1..12 the houses of the Zodiac, 13 the overview of the whole
// reading), each with an upright and a reversed text, stored exactly as shown.
#include <array>
#include <string_view>

namespace content {

struct LifeAreaRow {
    std::string_view upright;
    std::string_view reversed;
};
using LifeAreaTable = std::array<LifeAreaRow, 13>; // element k-1 holds key k

// One table per card, defined in lifearea_NN.cpp.
extern const LifeAreaTable kLifeArea01, kLifeArea02, kLifeArea03, kLifeArea04, kLifeArea05,
    kLifeArea06, kLifeArea07, kLifeArea08, kLifeArea09, kLifeArea10, kLifeArea11, kLifeArea12,
    kLifeArea13, kLifeArea14, kLifeArea15, kLifeArea16, kLifeArea17, kLifeArea18, kLifeArea19,
    kLifeArea20, kLifeArea21, kLifeArea22;

// The table of a card 1..22, or nullptr for any other index.
const LifeAreaTable *lifeAreaTable(int card);

// The text for card 1..22, key 1..13 and orientation (1 upright, anything else
// reversed); empty when the key or card is out of range or the text is not written.
std::string_view lifeAreaText(int card, int house, int orientation);

} // namespace content
