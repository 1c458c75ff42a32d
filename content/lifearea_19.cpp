// Life-area texts of card 19, The Sun. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea19 = {{
}};

} // namespace content
