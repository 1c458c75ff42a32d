// Life-area texts of card 13, Death. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea13 = {{
}};

} // namespace content
