/*
 * Keeps the learner's interests on display as one line of text and passes clicks on the edit
 * button on as a static event. Two things must come together before the line is drawn: a loaded
 * profile and a first show. A profile that arrives before that show is only stored, and OnShow
 * draws it; later ones are drawn on arrival. A language change redraws as well. All of these
 * routes end in UpdateButtonText, which does nothing while no profile is stored.
 */
#include "profile/edit/ProfileUpdateProfileInterestsUI.h"

#include "app/managers/ProfileManager.h"
#include "engine/core/Strings.h"
#include "engine/text/TextField.h"
#include "onboarding/intro/IntroConfiguration.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ProfileUpdateProfileInterestsUI);

void ProfileUpdateProfileInterestsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, introConfiguration, currentInterestsText, currentInterestsTextLocalizationFixer,
                editInterestsButton);
    fields.SetMissingText("ProfileUpdateProfileInterestsUI is missing required references");
}

void ProfileUpdateProfileInterestsUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, &ProfileUpdateProfileInterestsUI::HandleProfileLoaded);
    Listen(editInterestsButton->OnButtonClicked, [] { OnEditInterestsButtonClicked.Raise(); });
    Listen(LocalizationManager::OnOriginLanguageChanged, &ProfileUpdateProfileInterestsUI::UpdateButtonText);
}

void ProfileUpdateProfileInterestsUI::OnShow() {
    _wasShown = true;
    UpdateButtonText();
}

void ProfileUpdateProfileInterestsUI::HandleProfileLoaded(const std::optional<ProfileInfoDto>& profile) {
    _profileInfo = profile;
    if (_wasShown) UpdateButtonText();
}

std::string ProfileUpdateProfileInterestsUI::JoinedNames(const IntroConfiguration& configuration,
                                                         const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) names.push_back(configuration.GetInterestLocalizedName(key));
    const std::string language = Localizor::GetSelectedLocaleCode();
    // Sorting follows the translation, because the order has to fit the names on screen, not the
    // keys. It also depends on the language, so a language change needs a full rebuild.
    std::ranges::sort(names,
                      [&](const std::string& a, const std::string& b) { return Strings::Collate(a, b, language) < 0; });
    return Localizor::JoinList(names);
}

Task<> ProfileUpdateProfileInterestsUI::UpdateButtonText() {
    if (!_profileInfo) co_return;
    std::string text = JoinedNames(*introConfiguration, _profileInfo->SelectedInterests);
    // An empty result is replaced by a localized prompt, and only this case has to wait for a
    // text.
    if (text.empty()) text = co_await Localizor::GetText("ProfileSettings", "updateProfile.interests.prompt");
    currentInterestsText->SetText(text);
    currentInterestsTextLocalizationFixer->Fix();
}

}  // namespace Velquor
