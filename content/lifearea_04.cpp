// Life-area texts of card 4, The Emperor. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea04 = {{
}};

} // namespace content
