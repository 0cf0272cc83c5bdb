#include "conversation/ConversationController.h"

namespace Velquor {

VQ_REGISTER(ConversationController);

}  // namespace Velquor
