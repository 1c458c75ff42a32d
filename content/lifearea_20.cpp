// Life-area texts of card 20, Judgement. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea20 = {{
}};

} // namespace content
