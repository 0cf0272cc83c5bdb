#include "conversation/ConversationManager.h"

namespace Velquor {

VQ_REGISTER(ConversationManager);

}  // namespace Velquor
