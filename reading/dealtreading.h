#pragma once
// A dealt reading as a value: what the deal drew (cards, orientations,
// life-area keys), what it was dealt from (spread, deck, the Reversed Cards
// switch), the question the user asked and the moment of the deal. What shows
// a reading after its deal (card windows, summary, printout, document, copy)
// reads this value, never the menus' current choice.
#include "reading/readingstate.h"

#include <QDateTime>
#include <QString>

namespace reading {

struct DealtReading {
    int spreadCode = 0;
    Deck deck = Deck::MajorArcana;
    bool reversals = true;
    QString question;                             // as typed; empty when none was asked
    QDateTime dealtAt;                            // local time, to the second
    decltype(ReadingState::PositionCard) cards{}; // [1..kMaxPositions]
    decltype(ReadingState::PositionOrientation) orientations{}; // 1 upright, 2 reversed
    decltype(ReadingState::PositionHouse) houses{};             // [1..kMaxPositions-1]

    bool operator==(const DealtReading &) const = default;
};

} // namespace reading
