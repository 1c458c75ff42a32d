#include "content/general.h"

#include <array>

namespace content {

namespace {
// Index card-1.
constexpr std::array<std::string_view, 78> kGeneral = {
    // 1
    "SKILL AND INITIATIVE WILL BE APPLIED TO ACCOMPLISH ALL GOALS. HAPPINESS AND OPTIMISM WILL "
    "DOMINATE A NEW BEGINNING. DECISIONS THAT ARE MADE WILL HAVE POSITIVE RESULTS. REVERSED, "
    "INDISCRETION AND IMPULSIVE ACTION WILL RESULT IN FAILURE. DEDICATION TO MANY CAUSES WILL "
    "RESULT IN THE ATTAINMENT OF PARTIAL SUCCESS. CHANNELIZE YOUR EFFORTS.",
};
} // namespace

std::string_view generalText(int card)
{
    return card >= 1 && card <= 78 ? kGeneral[card - 1] : std::string_view{};
}

} // namespace content
