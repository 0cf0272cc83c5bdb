/*
 * Adds this popup's own required fields to those of ExplanationPopupUI, which must be described as
 * well.
 */
#include "cityhome/popups/ScoreModifierInfoUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ScoreModifierInfoUI);

void ScoreModifierInfoUI::Describe(Fields& fields) {
    ExplanationPopupUI::Describe(fields);
    VQ_REQUIRED(fields, scoreModifierOpenButton, modifierInfoContainerRect, scoreModifierInformation);
}

}  // namespace Velquor
