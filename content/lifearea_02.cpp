// Life-area texts of card 2, The High Priestess. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea02 = {{
}};

} // namespace content
