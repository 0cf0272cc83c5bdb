/*
 * Shows whichever sprite it is handed; the choice of flag is left to the caller.
 */
#include "ui/common/badges/people/LanguageFlagUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(LanguageFlagUI);

void LanguageFlagUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, flagImage);
}

void LanguageFlagUI::SetFlag(Sprite flag) {
    flagImage->SetSprite(flag);
}

}  // namespace Velquor
