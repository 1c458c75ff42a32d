#include "reading/interpretation.h"

#include "content/general.h"
#include "content/lifearea.h"
#include "content/spreads.h"

namespace reading {

namespace {
std::optional<std::string_view> nonEmpty(std::string_view s) {
    return s.empty() ? std::nullopt : std::optional<std::string_view>(s);
}

// The procedure that holds each Major Arcana card's table, by card 1..22.
constexpr std::string_view kLifeAreaProcedures[22] = {
    "Mean5",  "Mean2",  "Mean6",  "Mean3",  "Mean1",  "Mean20", "Mean8",  "Mean4",
    "Mean13", "Mean21", "Mean17", "Mean25", "Mean22", "Mean11", "Mean10", "Mean23",
    "Mean15", "Mean7",  "Mean16", "Mean19", "Mean14", "Mean9"};
} // namespace

std::optional<std::string_view> cardSetup(const content::Spread &spread, int position,
                                          ReadingState &state) {
    const content::Heading *h = spread.heading(position);
    if (!h)
        return std::nullopt;
    state.CurrentHouse = h->fixedHouse ? h->fixedHouse : state.PositionHouse[h->dealtHouse];
    return h->text;
}

std::string_view lifeAreaProcedure(int card) {
    return card >= 1 && card <= 22 ? kLifeAreaProcedures[card - 1] : std::string_view{};
}

std::optional<std::string_view> Mean78(const ReadingState &state) {
    return nonEmpty(content::generalText(state.CurrentCard));
}

std::optional<std::string_view> Whatmean(const ReadingState &state) {
    if (state.deck == Deck::FullDeck)
        return Mean78(state);
    if (lifeAreaProcedure(state.CurrentCard).empty())
        return std::nullopt;
    return nonEmpty(
        content::lifeAreaText(state.CurrentCard, state.CurrentHouse, state.CurrentOrientation));
}

} // namespace reading
