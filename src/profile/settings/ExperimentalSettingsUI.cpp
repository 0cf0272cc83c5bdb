/*
 * Sets the experimental section from the loaded profile and sends the choices made in its switches
 * to the backend. A choice is shown at once, sent in the background and taken back if the backend
 * refuses it. ExperimentalSwitchUI does this for the three switches, using the member pointers
 * that each of them passes in to reach its own flag.
 */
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
    // A load counts as a change, so the refusal of an earlier choice can't overwrite the value
    // just loaded.
    ++_changes;
    valueSelectorUI->SetSelectedOption(_shownValue);
}

Task<> ExperimentalSwitchUI::HandleItemSelected(ValueSelectorUI<bool>::SelectionOption option) {
    const bool previous = std::exchange(_shownValue, option.value);
    // Starting from false and a count of 0, choosing true gives change 1 and choosing false gives
    // change 2. A refusal of the first finds 1 != 2 and undoes nothing; a refusal of the second
    // puts the switch back to true.
    const int change = ++_changes;
    UpdateGameMenuProfileDto update;
    update.*_updateFlag = option.value;
    // The update starts here but is awaited only after the event, so listeners learn of the choice
    // without waiting for the reply.
    const Task<bool> mayBeStored = UpdateProfile(std::move(update));
    RaiseToggled(option.value);
    if (co_await mayBeStored || change != _changes) co_return;
    _shownValue = previous;
    valueSelectorUI->SetSelectedOption(previous);
}

Task<bool> ExperimentalSwitchUI::UpdateProfile(UpdateGameMenuProfileDto update) {
    const auto response = co_await GameManager::Instance->NetworkManager->UpdateProfile(update).Start();
    auto& loaded = GameManager::Instance->ProfileManager->Profile;
    // A refusal leaves the loaded profile untouched, and without a loaded profile there is nothing
    // to copy the flag into.
    if (!loaded || response.WasRefused()) co_return !response.WasRefused();
    // Without a reply, the profile holds what was sent, as the screen does.
    (*loaded).*_flag = response.IsSuccess() ? response.Body.Profile.*_replyFlag : (update.*_updateFlag).value_or(false);
    co_return true;
}

// Any outcome but a refusal counts as stored, so a lost connection leaves the switch on the new
// choice.
Task<bool> SettingsUseComedyModeUI::UpdateProfile(UpdateGameMenuProfileDto update) {
    co_return !(co_await GameManager::Instance->NetworkManager->UpdateProfile(update).Start()).WasRefused();
}

}  // namespace Velquor
