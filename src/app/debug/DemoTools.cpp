#include "app/debug/DemoTools.h"

namespace Velquor {

VQ_REGISTER(DemoTools);

}  // namespace Velquor
