// Life-area texts of card 6, The Lovers. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea06 = {{
}};

} // namespace content
