// Life-area texts of card 11, Justice. Rows are keys 1..13: {upright, reversed}.
#include "content/lifearea.h"

namespace content {

const LifeAreaTable kLifeArea11 = {{
}};

} // namespace content
