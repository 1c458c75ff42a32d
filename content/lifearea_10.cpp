// Life-area texts of card 10, Wheel of Fortune. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea10 = {{
}};

} // namespace content
