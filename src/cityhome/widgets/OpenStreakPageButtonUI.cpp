/*
 * Turns a tap on its button into a static event, so that listeners need no reference to this
 * component.
 */
#include "cityhome/widgets/OpenStreakPageButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(OpenStreakPageButtonUI);

void OpenStreakPageButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buttonUI);
    fields.SetMissingText("OpenStreakPageButtonUI is missing required components");
}

void OpenStreakPageButtonUI::Created() {
    Listen(buttonUI->OnButtonClicked, [] { OnOpenStreakPageClicked.Raise(); });
}

}  // namespace Velquor
