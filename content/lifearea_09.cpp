// Life-area texts of card 9, The Hermit. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea09 = {{
}};

} // namespace content
