// Life-area texts of card 16, The Tower. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea16 = {{
}};

} // namespace content
