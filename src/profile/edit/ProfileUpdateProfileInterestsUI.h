#pragma once

#include "engine/Engine.h"
#include "records/profile/Profile.h"

namespace Velquor {

class ButtonUI;
class IntroConfiguration;
class TextField;
class TextLocalizationFixer;

/// The learner's interests as one line in the profile update popup, with the button that opens their editor.
class ProfileUpdateProfileInterestsUI : public Component {
public:
    static inline Event<> OnEditInterestsButtonClicked;

    /// Each time the profile update popup shows. From then on, every profile that arrives refreshes the line.
    void OnShow();

    /// The names of the interests, sorted in the interface language's order and joined by ", ". A key that the
    /// configuration lacks stands for itself.
    static std::string JoinedNames(const IntroConfiguration& configuration, const std::vector<std::string>& keys);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleProfileLoaded(const std::optional<ProfileInfoDto>& profile);
    Task<> UpdateButtonText();

    Ref<IntroConfiguration> introConfiguration;
    Ref<TextField> currentInterestsText;
    Ref<TextLocalizationFixer> currentInterestsTextLocalizationFixer;
    Ref<ButtonUI> editInterestsButton;

    std::optional<ProfileInfoDto> _profileInfo;
    bool _wasShown = false;
};

}  // namespace Velquor
