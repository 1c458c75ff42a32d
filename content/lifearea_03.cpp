// Life-area texts of card 3, The Empress. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea03 = {{
}};

} // namespace content
