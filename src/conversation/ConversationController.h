#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController : public Component {};

}  // namespace Velquor
