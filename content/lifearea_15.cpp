// Life-area texts of card 15, The Devil. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea15 = {{
}};

} // namespace content
