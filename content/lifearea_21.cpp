// Life-area texts of card 21, The World. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea21 = {{
}};

} // namespace content
