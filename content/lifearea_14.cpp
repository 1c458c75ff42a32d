// Life-area texts of card 14, Temperance. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea14 = {{
}};

} // namespace content
