#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationManager : public Component {};

}  // namespace Velquor
