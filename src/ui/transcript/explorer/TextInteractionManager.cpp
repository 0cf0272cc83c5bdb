#include "ui/transcript/explorer/TextInteractionManager.h"

namespace Velquor {

VQ_REGISTER(TextInteractionManager);

}  // namespace Velquor
