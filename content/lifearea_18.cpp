// Life-area texts of card 18, The Moon. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea18 = {{
}};

} // namespace content
