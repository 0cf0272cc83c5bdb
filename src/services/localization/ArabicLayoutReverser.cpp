/*
 * Sets a layout's order and alignment from the origin language's script, on the first frame and
 * again whenever that language changes.
 */
#include "services/localization/ArabicLayoutReverser.h"

#include "engine/ui/layout/LineLayout.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"

namespace Velquor {

VQ_REGISTER(ArabicLayoutReverser);

void ArabicLayoutReverser::Describe(Fields& fields) {
    VQ_REQUIRED(fields, layoutGroup);
    VQ_FIELDS(fields, reverseLayoutIfArabic, reverseLayoutIfNotArabic);
}

void ArabicLayoutReverser::Created() {
    Listen(LocalizationManager::OnOriginLanguageChanged, &ArabicLayoutReverser::HandleOriginLanguageChanged);
}

Task<> ArabicLayoutReverser::HandleOriginLanguageChanged() {
    // The layout is updated a frame after the event, from the language that is current by then.
    co_await NextFrame();
    SetLayoutDirectionAccordingToOriginLanguage();
}

void ArabicLayoutReverser::SetLayoutDirectionAccordingToOriginLanguage() {
    // Hebrew is treated like Arabic, so reverseLayoutIfArabic decides the order for both.
    const bool isRightToLeft = Localizor::IsOriginArabicScript() || Localizor::IsOriginHebrewScript();
    layoutGroup->SetReversed(isRightToLeft ? reverseLayoutIfArabic : reverseLayoutIfNotArabic);
    layoutGroup->SetAlignment(isRightToLeft ? LayoutAlign::Right : LayoutAlign::Left);
}

}  // namespace Velquor
