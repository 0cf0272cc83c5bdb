/*
 * Puts a name and, where there is one, an emoji picture on an option button, and registers the
 * four concrete button types.
 */
#include "onboarding/intro/options/IntroOptionButtonUI.h"

#include "onboarding/intro/options/InputOptionButtons.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/images/ImageFromUrlEnv.h"

namespace Velquor {

VQ_REGISTER(InputLanguageSkillButtonUI);
VQ_REGISTER(InputInterestButtonUI);
VQ_REGISTER(InputLanguageMotivationButtonUI);
VQ_REGISTER(InputLanguageAmbitionButtonUI);

void IntroOptionButtonUI::Describe(Fields& fields) {
    SelectableButtonUI::Describe(fields);
    VQ_REQUIRED(fields, nameText);
    // The answer comes from the derived class, so only a fully constructed button may be
    // described.
    if (HasIcon()) {
        VQ_REQUIRED(fields, icon);
    } else {
        VQ_FIELDS(fields, icon);
    }
}

void IntroOptionButtonUI::ShowOption(std::string name, const std::string& emojiKey) {
    nameText->SetText(std::move(name));
    if (!icon) return;
    // Hides the whole icon object, so that an option without an emoji does not show the template's
    // picture.
    if (emojiKey.empty()) return icon->Self()->SetActive(false);
    // Set before the load, which takes no argument of its own.
    icon->assetFileName = emojiKey;
    icon->LoadImage();
}

}  // namespace Velquor
