/*
 * Registers the hint cell, which adds no behaviour to its base.
 */
#include "ui/transcript/cells/ChatContinueHintUI.h"

namespace Velquor {

VQ_REGISTER(ChatContinueHintUI);

}  // namespace Velquor
