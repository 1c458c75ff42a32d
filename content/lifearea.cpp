/*
 * Maps a card number to its life-area table, and a card, key and orientation to one text, giving
 * an empty view when the card or key is out of range.
 */
#include "content/lifearea.h"

namespace content {

const LifeAreaTable *lifeAreaTable(int card) {
    static const LifeAreaTable *const tables[22] = {
        &kLifeArea01, &kLifeArea02, &kLifeArea03, &kLifeArea04, &kLifeArea05, &kLifeArea06,
        &kLifeArea07, &kLifeArea08, &kLifeArea09, &kLifeArea10, &kLifeArea11, &kLifeArea12,
        &kLifeArea13, &kLifeArea14, &kLifeArea15, &kLifeArea16, &kLifeArea17, &kLifeArea18,
        &kLifeArea19, &kLifeArea20, &kLifeArea21, &kLifeArea22};
    // Card 1 reads tables[0]; card 0 or 23 gives nullptr.
    return card >= 1 && card <= 22 ? tables[card - 1] : nullptr;
}

std::string_view lifeAreaText(int card, int house, int orientation) {
    const LifeAreaTable *t = lifeAreaTable(card);
    if (!t || house < 1 || house > 13)
        return {};
    const LifeAreaRow &row = (*t)[house - 1];
    return orientation == 1 ? row.upright : row.reversed;
}

} // namespace content
