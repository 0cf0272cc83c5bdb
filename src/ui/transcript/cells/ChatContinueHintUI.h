#pragma once

#include "ui/transcript/cells/ChatBaseCellUI.h"

namespace Velquor {

/// The last row while the conversation goes on. Its template has the words.
class ChatContinueHintUI : public ChatBaseCellUI {};

}  // namespace Velquor
