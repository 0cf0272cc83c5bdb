/*
 * Draws a key at random and writes its entry into the text field, on the first frame and again on
 * each OnShow event of whichever optional sources are linked.
 */
#include "services/localization/RandomLocalizedText.h"

#include "engine/core/Random.h"
#include "engine/text/TextField.h"
#include "onboarding/tutorial/TutorialHintCanvasController.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {

VQ_REGISTER(RandomLocalizedText);

void RandomLocalizedText::Describe(Fields& fields) {
    VQ_FIELDS(fields, table, localizedTextKeys, text, textLocalizationFixer, optionalTutorialHintCanvasController,
              optionalFadeUI);
}

void RandomLocalizedText::Created() {
    if (optionalTutorialHintCanvasController) {
        Listen(optionalTutorialHintCanvasController->OnShow, &RandomLocalizedText::SetRandomString);
    }
    if (optionalFadeUI) Listen(optionalFadeUI->OnShow, &RandomLocalizedText::SetRandomString);
}

void RandomLocalizedText::SetRandomString() {
    // Without keys there is nothing to draw from, so the field keeps what it shows.
    if (localizedTextKeys.empty() || !text) return;
    text->SetText(Localizor::Text(table, Random::Pick(localizedTextKeys)));
    // Comes after SetText, so that the fixer finds the new entry in place.
    if (textLocalizationFixer) textLocalizationFixer->Fix();
}

}  // namespace Velquor
