// Life-area texts of card 22, The Fool. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea22 = {{
}};

} // namespace content
