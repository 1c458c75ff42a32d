#pragma once
// The general interpretation of each card 1..78: one paragraph, the same in
// every position and orientation, stored exactly as shown.
#include <string_view>

namespace content {

// Empty outside 1..78 and for a text not yet written.
std::string_view generalText(int card);

} // namespace content
