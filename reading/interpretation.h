#pragma once
// Which texts a card reading shows: the position heading and its life-area key,
// and the interpretation chosen by deck, card, key and orientation. Widget-free;
// an empty optional means "write nothing, leave the box as it is".
#include "reading/readingstate.h"

#include "content/spreads.h"

#include <optional>
#include <string_view>

namespace reading {

// Heading of position n of the spread; sets CurrentHouse. Writes nothing and
// leaves CurrentHouse unchanged for a position the spread lacks.
std::optional<std::string_view> cardSetup(const content::Spread &spread, int position,
                                          ReadingState &state);

// The general interpretation of CurrentCard.
std::optional<std::string_view> Mean78(const ReadingState &state);
// The interpretation of a laid-out position: general with the 78-card deck,
// else the life-area text of cards 1..22 for CurrentHouse and CurrentOrientation.
std::optional<std::string_view> positionInterpretation(const ReadingState &state);

} // namespace reading
