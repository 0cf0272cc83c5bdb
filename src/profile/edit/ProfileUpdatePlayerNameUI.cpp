/*
 * Edits the player's name and saves it without a button. Each change is kept as unsent text and
 * restarts a delay, after which the save is handed to the main thread dispatcher and sends
 * whatever the field then holds. Two flags, one for waiting and one for sending, together keep
 * profile data from overwriting the learner's text.
 */
#include "profile/edit/ProfileUpdatePlayerNameUI.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "app/util/MainThreadDispatcher.h"
#include "app/util/UnsentTexts.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/ui/controls/InputField.h"

namespace Velquor {

VQ_REGISTER(ProfileUpdatePlayerNameUI);

void ProfileUpdatePlayerNameUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, playerNameInputField);
    VQ_FIELDS(fields, loadingSpinner);
    fields.SetMissingText("ProfileUpdatePlayerNameUI is missing required references");
}

void ProfileUpdatePlayerNameUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, &ProfileUpdatePlayerNameUI::HandleProfileLoaded);
    Listen(playerNameInputField->OnValueChanged, &ProfileUpdatePlayerNameUI::HandlePlayerNameInputFieldChanged);
}

void ProfileUpdatePlayerNameUI::OnShow() {
    // Comes before any typing in the popup, as the delayed save is run through this dispatcher.
    MainThreadDispatcher::initMainThreadDispatcher();
    if (loadingSpinner) loadingSpinner->SetActive(false);
    const auto& profile = GameManager::Instance->ProfileManager->Profile;
    if (profile && !IsSavePending()) FillField(profile->Name);
}

void ProfileUpdatePlayerNameUI::HandleProfileLoaded(const std::optional<ProfileInfoDto>& profile) {
    // The focus test also covers a learner who has entered the field but not typed yet, when no
    // save is pending.
    if (!profile || playerNameInputField->HasFocus() || IsSavePending()) return;
    FillField(profile->Name);
}

void ProfileUpdatePlayerNameUI::FillField(const std::string& name) {
    // The field's own event is what starts a save, and this text is already stored.
    playerNameInputField->SetTextWithoutNotify(name);
}

void ProfileUpdatePlayerNameUI::HandlePlayerNameInputFieldChanged(const std::string& text) {
    // Kept until saved, so that a window that closes first loses nothing.
    UnsentTexts::KeepPlayerName(text);
    _isSavePending = true;
    // With changes at 0 s and 1 s, the save is due at 2.5 s, not at 1.5 s.
    _playerNameUpdateDebounce.Debounce([this] { UpdatePlayerNameDebounced(); });
}

void ProfileUpdatePlayerNameUI::UpdatePlayerNameDebounced() {
    // The dispatcher holds the section only weakly: once it is gone, the update does nothing.
    MainThreadDispatcher::executeInUpdate([self = Ref(this)] {
        if (self) self->UpdatePlayerName();
    });
}

Task<> ProfileUpdatePlayerNameUI::UpdatePlayerName() {
    // For a non-empty name the loading flag is set below without a suspension in between, so
    // IsSavePending stays true throughout. An empty name ends the wait without a request.
    _isSavePending = false;
    const std::string name = playerNameInputField->Text();
    if (name.empty()) co_return;
    Log::Info("Update player name: {}", name);
    SetLoading(true);
    const ScopeGuard done([self = Ref(this)] {
        if (self) self->SetLoading(false);
    });
    const auto response = co_await GameManager::Instance->NetworkManager->UpdateProfile({.PlayerName = name}).Start();
    // Settled with the name that was sent, not the field's text, which may have changed during the
    // request.
    UnsentTexts::SettlePlayerName(name, response);
    if (response.IsSuccess()) co_await GameManager::Instance->CityHomeState->ReloadCityHomeOverviewData();
}

void ProfileUpdatePlayerNameUI::SetLoading(bool isLoading) {
    _isUpdatingPlayerName = isLoading;
    if (loadingSpinner) loadingSpinner->SetActive(isLoading);
}

}  // namespace Velquor
