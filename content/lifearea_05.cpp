// Life-area texts of card 5, The Hierophant. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea05 = {{
}};

} // namespace content
