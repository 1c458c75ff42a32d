/*
 * Picks a card's general interpretation from whichever of the two half-tables covers its number.
 */
#include "content/general.h"

namespace content {

std::string_view generalText(int card) {
    if (card >= 1 && card <= 39)
        return kGeneral1to39[card - 1];
    if (card >= 40 && card <= 78)
        return kGeneral40to78[card - 40];
    return {};
}

} // namespace content
