#pragma once
// The general interpretation of each card 1..78: one paragraph, the same in
// every position and orientation, stored exactly as shown.
#include <array>
#include <string_view>

namespace content {

// Cards 1..39 and 40..78, each table indexed from its first card.
extern const std::array<std::string_view, 39> kGeneral1to39;
extern const std::array<std::string_view, 39> kGeneral40to78;

// Empty outside 1..78 and for a text not yet written.
std::string_view generalText(int card);

} // namespace content
