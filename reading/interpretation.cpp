/*
 * Chooses the texts that one opened card shows. cardSetup picks the position's heading and sets
 * CurrentHouse; positionInterpretation then reads that house with CurrentCard and
 * CurrentOrientation, so cardSetup has to run first.
 */
#include "reading/interpretation.h"

#include "content/catalogue.h"
#include "content/general.h"
#include "content/lifearea.h"
#include "content/spreads.h"

namespace reading {

namespace {
std::optional<std::string_view> nonEmpty(std::string_view s) {
    // Turns an empty text into no text, so the caller leaves its box as it is.
    return s.empty() ? std::nullopt : std::optional<std::string_view>(s);
}
} // namespace

std::optional<std::string_view> cardSetup(const content::Spread &spread, int position,
                                          ReadingState &state) {
    const content::Heading *h = spread.heading(position);
    if (!h)
        return std::nullopt;
    // A nonzero fixed key wins. Otherwise the heading names which dealt house to read: dealtHouse
    // 3, for example, reads PositionHouse[3].
    state.CurrentHouse = h->fixedHouse ? h->fixedHouse : state.PositionHouse[h->dealtHouse];
    return h->text;
}

std::optional<std::string_view> Mean78(const ReadingState &state) {
    return nonEmpty(content::generalText(state.CurrentCard));
}

std::optional<std::string_view> positionInterpretation(const ReadingState &state) {
    if (state.deck == Deck::FullDeck)
        return Mean78(state);
    // Only the Major Arcana have texts for each life area.
    if (state.CurrentCard < 1 || state.CurrentCard > content::kMajorCount)
        return std::nullopt;
    return nonEmpty(
        content::lifeAreaText(state.CurrentCard, state.CurrentHouse, state.CurrentOrientation));
}

} // namespace reading
