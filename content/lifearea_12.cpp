// Life-area texts of card 12, The Hanged Man. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea12 = {{
}};

} // namespace content
