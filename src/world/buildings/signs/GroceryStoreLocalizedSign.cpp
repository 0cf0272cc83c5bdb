/*
 * Fills two-sided signs with texts drawn for the current city. An environment event leads through
 * `InitializeForCity` to `Fill`, which draws one text for each sign and puts it on both sides.
 * Listening lasts only while the component is enabled.
 */
#include "world/buildings/signs/GroceryStoreLocalizedSign.h"

#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "services/localization/TextLocalizationFixer.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(GroceryStoreLocalizedSign);

void GroceryStoreLocalizedSign::GrocerySignText::Describe(Fields& fields) {
    VQ_FIELDS(fields, text, textFixer, textRenderer);
}

void GroceryStoreLocalizedSign::GrocerySignDoubleSided::SetText(const std::string& text, bool fixText) const {
    for (const GrocerySignText& side : {forward, backward}) {
        // The text is set before the fixer runs, and either may be missing on a side.
        if (side.text) side.text->SetText(text);
        if (fixText && side.textFixer) side.textFixer->Fix();
    }
}

void GroceryStoreLocalizedSign::Enabled() {
    // Without options or signs nothing is listened for, since `DrawTexts` would have nothing to
    // pick from or to fill.
    if (!CanDrawTexts(textOptions, signs.size())) return;
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { InitializeForCity(info.cityInfo.Key); });
}

void GroceryStoreLocalizedSign::Disabled() {
    StopListening(DynamicEnvironmentController::OnInitialized);
}

void GroceryStoreLocalizedSign::Fill(const std::string& cityKey, bool fixText) {
    const std::vector<std::string> texts = DrawTexts(textOptions, signs.size(), cityKey);
    // `DrawTexts` returns as many texts as asked for, so `i` fits both lists. With 3 signs and 2
    // options, at least one option is used twice.
    for (size_t i = 0; i < signs.size(); ++i) signs[i].SetText(texts[i], fixText);
}

void GroceryStoreLocalizedSign::OnLODChanged(bool isShown, DistanceLevel) {
    for (const auto& [forward, backward] : signs) {
        for (const GrocerySignText& side : {forward, backward}) {
            // A side that lacks either part is left as it is, not half switched.
            if (!side.textRenderer || !side.text) continue;
            side.textRenderer->SetEnabled(isShown);
            side.text->SetEnabled(isShown);
        }
    }
}

}  // namespace Velquor
