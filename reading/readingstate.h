#pragma once
// The main window's record of the current reading and of the card shown.
// Arrays are indexed from 1 as the positions are numbered; element 0 is unused.
#include <array>
#include <cstdint>

struct ReadingState {
    int16_t CurrentCard = 0;       // card index 1..78
    int CurrentOrientation = 0;    // 1 upright, 2 reversed
    int CurrentHouse = 0;          // life-area key 1..13
    int16_t SpreadCode = 0;        // 1..11
    std::array<int16_t, 14> PositionCard{};
    std::array<int, 14> PositionOrientation{};
    std::array<int, 13> PositionHouse{};
    std::array<int16_t, 14> DrawnCards{};
    // Deck choice: the hidden option buttons Option1 (22 cards) / Option2 (78 cards).
    bool Option1 = false;
    bool Option2 = false;
};
