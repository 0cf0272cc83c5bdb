/*
 * Runs the popup in which a learner picks interests. Opening it requests the available and the
 * saved keys, then builds one button per known key, marking the saved ones. Clicks move buttons in
 * and out of the selected list, and after each change that list is compared with the saved keys to
 * switch the confirm button. Confirming closes the popup, changes the held profile and sends the
 * keys. Loading is asynchronous and can overlap with a later opening, so each load carries a build
 * number and stops once it is no longer the latest.
 */
#include "profile/edit/ProfileInterestsUpdateUI.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "onboarding/intro/IntroConfiguration.h"
#include "onboarding/intro/options/InputOptionButtons.h"
#include "profile/edit/ProfileUpdateProfileInterestsUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

VQ_REGISTER(ProfileInterestsUpdateUI);

void ProfileInterestsUpdateUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, scrollContent, interestItemTemplate, introConfiguration,
                confirmButton);
    fields.SetMissingText("ProfileInterestsUpdateUI is missing required references");
}

void ProfileInterestsUpdateUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("ProfileInterestsUpdateUI cannot find required components");
    Listen(_popupUI->OnBackgroundClicked, &ProfileInterestsUpdateUI::Hide);
    Listen(closeButton->OnButtonClicked, &ProfileInterestsUpdateUI::Hide);
    Listen(confirmButton->OnButtonClicked, &ProfileInterestsUpdateUI::HandleConfirmButtonClicked);
    Listen(ProfileUpdateProfileInterestsUI::OnEditInterestsButtonClicked, &ProfileInterestsUpdateUI::Show);
}

void ProfileInterestsUpdateUI::FirstFrame() {
    loadingContentUI->SetLoading(false);
    scrollContent->SetAnchoredY(0);
}

void ProfileInterestsUpdateUI::Show() {
    if (_isShown) return;
    LoadAndInitialize();
    _popupUI->Show();
    _isShown = true;
    GameManager::Instance->AnalyticsManager->TriggerProfileInterestsUpdateOpened();
}

void ProfileInterestsUpdateUI::Hide() {
    if (!_isShown) return;
    _popupUI->Hide();
    _isShown = false;
    GameManager::Instance->AnalyticsManager->TriggerProfileInterestsUpdateClosed();
}

Task<> ProfileInterestsUpdateUI::LoadAndInitialize() {
    // The first opening gets 1 and a reopening gets 2. If the first response then arrives, 1 no
    // longer equals 2 and that load ends without touching the list.
    const int build = ++_latestBuild;
    loadingContentUI->SetLoading(true);
    const auto response = co_await WithMinimumDelay(
        GameManager::Instance->NetworkManager->GetProfileInterests({}).Start(), MINIMUM_LOADING_SECONDS);
    if (build != _latestBuild) co_return;
    // This comes after the build check, so a failed response of an older load cannot close a popup
    // that has since been opened again.
    if (response.HasError()) co_return Hide();

    ClearList();
    _availableInterestKeys = response.Body.availableInterestKeys;
    _selectedInterestKeys = response.Body.selectedInterestKeys;
    co_await InitializeList(_availableInterestKeys, _selectedInterestKeys, build);
    if (build != _latestBuild) co_return;
    scrollContent->SetAnchoredY(0);
    loadingContentUI->SetLoading(false);
}

// Listeners are removed before the buttons are destroyed. Destroying all children of the content
// also removes a button whose load was overtaken while it waited for its name, since such a button
// never reached _interestItems.
void ProfileInterestsUpdateUI::ClearList() {
    for (const Ref<InputInterestButtonUI>& item : _interestItems) {
        if (item) StopListening(item->OnButtonClicked);
    }
    _interestItems.clear();
    _selectedInterestItems.clear();
    scrollContent->DestroyChildren();
}

// Both lists are copies because the loop suspends for each name. A later opening may replace the
// members meanwhile, which would invalidate a loop over references to them.
Task<> ProfileInterestsUpdateUI::InitializeList(std::vector<std::string> allInterests,
                                                std::vector<std::string> selectedInterests, int build) {
    for (const std::string& key : allInterests) {
        const auto option = introConfiguration->GetInterestOption(key);
        if (!option) {
            Log::Warning("Interest option not found for key: {}", key);
            continue;
        }
        const Ref<InputInterestButtonUI> item = Instantiate(interestItemTemplate, scrollContent);
        item->Self()->SetActive(true);
        const std::string name = co_await Localizor::GetText(IntroConfiguration::InterestOption::LocalizationTable,
                                                             option->localizedNameKey);
        // A later opening has cleared this list and builds its own.
        if (build != _latestBuild) co_return;
        item->Initialize(*option, name, option->emojiKey);
        Listen(item->OnButtonClicked, &ProfileInterestsUpdateUI::OnInterestItemClicked);
        _interestItems.push_back(item);
        if (Contains(selectedInterests, key)) {
            item->SetSelected(true);
            _selectedInterestItems.push_back(item);
        }
        // The result is provisional until the last button is in. With a and b saved, the state
        // after a alone counts as changed, and after b it no longer does. The loading state is
        // lifted only after the whole list is built.
        UpdateConfirmButtonState();
    }
}

// A button selected again goes to the end: from a, b, c, two clicks on a leave b, c, a. The
// comparison ignores order, so this does not count as a change.
void ProfileInterestsUpdateUI::OnInterestItemClicked(Ref<InputInterestButtonUI> clickedInterest) {
    const auto found = std::ranges::find(_selectedInterestItems, clickedInterest);
    if (found != _selectedInterestItems.end()) {
        clickedInterest->SetSelected(false);
        _selectedInterestItems.erase(found);
    } else {
        clickedInterest->SetSelected(true);
        _selectedInterestItems.push_back(clickedInterest);
    }
    UpdateConfirmButtonState();
}

void ProfileInterestsUpdateUI::UpdateConfirmButtonState() {
    confirmButton->SetInteractable(HasChanges());
}

// Both directions are needed. With a and b saved, selecting only a adds nothing new, but b is
// missing from the selection, so it is a change. Selecting b and then a is none.
bool ProfileInterestsUpdateUI::HasChanges(const std::vector<std::string>& selected,
                                          const std::vector<std::string>& saved) {
    if (selected.empty()) return false;
    const auto isMissingFrom = [](const std::vector<std::string>& keys) {
        return [&keys](const std::string& key) { return !Contains(keys, key); };
    };
    return std::ranges::any_of(selected, isMissingFrom(saved)) || std::ranges::any_of(saved, isMissingFrom(selected));
}

bool ProfileInterestsUpdateUI::HasChanges() const {
    return HasChanges(SelectedKeys(), _selectedInterestKeys);
}

std::vector<std::string> ProfileInterestsUpdateUI::SelectedKeys() const {
    std::vector<std::string> keys;
    for (const Ref<InputInterestButtonUI>& item : _selectedInterestItems)
        keys.push_back(item->GetInterest().interestKey);
    return keys;
}

Task<> ProfileInterestsUpdateUI::HandleConfirmButtonClicked() {
    if (!HasChanges()) {
        Log::Warning("ProfileInterestsUpdateUI: No changes to save");
        co_return;
    }
    // The keys are collected before anything suspends, so a reopening that clears the list cannot
    // alter what is sent.
    std::vector<std::string> keys = SelectedKeys();
    Hide();

    ProfileManager& profiles = *GameManager::Instance->ProfileManager;
    if (profiles.Profile) {
        profiles.Profile->SelectedInterests = keys;
        profiles.SetProfile(profiles.Profile);
    }
    const auto response =
        co_await GameManager::Instance->NetworkManager->SetProfileInterests({.InterestKeys = std::move(keys)}).Start();
    // On success the profile from the backend replaces the one edited locally above.
    if (response.IsSuccess()) GameManager::Instance->ProfileManager->SetProfile(response.Body.ProfileInfo);
}

}  // namespace Velquor
