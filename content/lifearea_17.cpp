// Life-area texts of card 17, The Star. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea17 = {{
}};

} // namespace content
