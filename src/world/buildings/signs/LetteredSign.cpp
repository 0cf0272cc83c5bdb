/*
 * Writes a sign's text and shows or hides it; the canvas and the field are switched together.
 */
#include "world/buildings/signs/LetteredSign.h"

#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

void LetteredSign::Describe(Fields& fields) {
    VQ_REQUIRED(fields, signText, textRenderer);
}

void LetteredSign::Write(std::string text) {
    signText->SetText(std::move(text));
    // Not required by `Describe` here, so a subclass may leave it null.
    if (signTextLocalizationFixer) signTextLocalizationFixer->Fix();
}

void LetteredSign::OnLODChanged(bool isShown, DistanceLevel) {
    textRenderer->SetEnabled(isShown);
    signText->SetEnabled(isShown);
}

}  // namespace Velquor
