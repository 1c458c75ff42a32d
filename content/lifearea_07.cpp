// Life-area texts of card 7, The Chariot. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea07 = {{
}};

} // namespace content
