#include "profile/settings/ExperimentalSettingsUI.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"

namespace Velquor {

VQ_REGISTER(SettingsExperimentalUI);
VQ_REGISTER(SettingsUseAdvancedAIUI);
VQ_REGISTER(SettingsUseAdvancedVoiceUI);
VQ_REGISTER(SettingsUseComedyModeUI);

void SettingsExperimentalUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, [this](const std::optional<ProfileInfoDto>& profile) {
        if (profile) HandleProfileLoaded(*profile);
    });
}

void SettingsExperimentalUI::HandleProfileLoaded(const ProfileInfoDto& profile) {
    Log::Info("SettingsExperimentalUI.HandleProfileLoaded: {}", profile.HasExperimentalAccess);
    Self()->SetActive(profile.HasExperimentalAccess);
    OnToggled.Raise(profile.HasExperimentalAccess);
}

void ExperimentalSwitchUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, valueSelectorUI);
}

void ExperimentalSwitchUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, [this](const std::optional<ProfileInfoDto>& profile) {
        if (profile) HandleProfileLoaded(*profile);
    });
    Listen(valueSelectorUI->OnItemSelected, &ExperimentalSwitchUI::HandleItemSelected);
}

void ExperimentalSwitchUI::HandleProfileLoaded(const ProfileInfoDto& profile) {
    _shownValue = profile.*_flag;
    ++_changes;
    valueSelectorUI->SetSelectedOption(_shownValue);
}

Task<> ExperimentalSwitchUI::HandleItemSelected(ValueSelectorUI<bool>::SelectionOption option) {
    const bool previous = std::exchange(_shownValue, option.value);
    const int change = ++_changes;
    UpdateGameMenuProfileDto update;
    update.*_updateFlag = option.value;
    const Task<bool> isAccepted = UpdateProfile(std::move(update));
    RaiseToggled(option.value);
    if (co_await isAccepted || change != _changes) co_return;
    _shownValue = previous;
    valueSelectorUI->SetSelectedOption(previous);
}

Task<bool> ExperimentalSwitchUI::UpdateProfile(UpdateGameMenuProfileDto update) {
    const auto response = co_await GameManager::Instance->NetworkManager->UpdateProfile(update).Start();
    auto& loaded = GameManager::Instance->ProfileManager->Profile;
    if (response.IsSuccess() && loaded) (*loaded).*_flag = response.Body.Profile.*_replyFlag;
    co_return response.IsSuccess();
}

Task<bool> SettingsUseComedyModeUI::UpdateProfile(UpdateGameMenuProfileDto update) {
    co_return (co_await GameManager::Instance->NetworkManager->UpdateProfile(update).Start()).IsSuccess();
}

}  // namespace Velquor
