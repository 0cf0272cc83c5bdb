#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Makes the `ButtonUI` beside it open the difficulty popup.
class OpenDifficultySettingsButtonUI : public Component {
public:
    static inline Event<> OnOpenDifficultySettingsClicked;

private:
    void Created() override;
};

}  // namespace Velquor
