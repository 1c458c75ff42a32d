// Life-area texts of card 1, The Magician. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea01 = {{
}};

} // namespace content
