/*
 * Turns a click on a button found at creation into a static event, so listeners need no reference
 * to this component.
 */
#include "progression/difficulty/OpenDifficultySettingsButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(OpenDifficultySettingsButtonUI);

void OpenDifficultySettingsButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error("OpenDifficultySettingsButtonUI is missing required components");
    Listen(button->OnButtonClicked, [] { OnOpenDifficultySettingsClicked.Raise(); });
}

}  // namespace Velquor
