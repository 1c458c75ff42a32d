// Life-area texts of card 8, Strength. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea08 = {{
}};

} // namespace content
