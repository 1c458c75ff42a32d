// General interpretations of cards 40..78, element card-40.
#include "content/general.h"

namespace content {

const std::array<std::string_view, 39> kGeneral40to78 = {};

} // namespace content
