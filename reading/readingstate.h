#pragma once
// The record of the current reading and of the card shown. Arrays are indexed
// from 1 as the positions are numbered; element 0 is unused.
#include "content/spreads.h"

#include <array>
#include <cstdint>

// The deck a reading is dealt from and whose texts it shows: the 22 cards of
// the Major Arcana (life-area texts) or all 78 cards (general texts).
enum class Deck { MajorArcana, FullDeck };

// Cards in a deck.
constexpr int deckSize(Deck deck) {
    return deck == Deck::MajorArcana ? 22 : 78;
}

struct ReadingState {
    int16_t CurrentCard = 0;    // card index 1..78
    int CurrentOrientation = 0; // 1 upright, 2 reversed
    int CurrentHouse = 0;       // life-area key 1..13
    int16_t SpreadCode = 0;     // code of the chosen spread
    // Sized by the one position limit: positions 1..kMaxPositions, and the
    // life-area keys of positions 1..kMaxPositions-1 (the last position of the
    // fullest spread reads a fixed key).
    std::array<int16_t, content::kMaxPositions + 1> PositionCard{};
    std::array<int, content::kMaxPositions + 1> PositionOrientation{};
    std::array<int, content::kMaxPositions> PositionHouse{};
    std::array<int16_t, content::kMaxPositions + 1> DrawnCards{};
    Deck deck = Deck::MajorArcana;
    // Whether the deal turns cards: off, every position is dealt upright.
    bool reversals = true;
};
