/*
 * Declares a static event that carries a session's info.
 */
#pragma once

#include "engine/Engine.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class SessionEntryUI : public Component {
public:
    static inline Event<SessionInfoGameDto> OnSessionEntryClicked;
};

}  // namespace Velquor
