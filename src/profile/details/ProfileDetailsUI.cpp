/*
 * Runs the popup that shows a player's profile. A click on a league or friend entry opens it and
 * fetches the profile, unless the same one was loaded a moment ago; the popup then grows to fit,
 * and the language rows appear. `_profileUuid` names the profile that is loaded or on its way, and
 * is empty when the next opening must fetch. `_latestLoad` numbers the loads, so that one
 * overtaken by a newer one stops after its wait.
 */
#include "profile/details/ProfileDetailsUI.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/BuildConfig.h"
#include "backend/NetworkManager.h"
#include "cityhome/globe/CityDataContainer.h"
#include "cityhome/leagues/FollowProfileButtonUI.h"
#include "cityhome/widgets/CityIllustration.h"
#include "engine/net/ImageDownloader.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "profile/details/ProfileDetailsLanguageStatsUI.h"
#include "profile/edit/ProfileUpdatePictureUI.h"
#include "progression/leagues/CityLeaguePlacementEntryUI.h"
#include "progression/leagues/FriendsEntryUI.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/FlyInUI.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/PlayerProfileImage.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {
namespace {

// The default heights fit one language and no follow button. Each further language and the button
// add to them, up to the cap on what is visible.
constexpr float CONTENT_WRAPPER_DEFAULT_HEIGHT = 500;
constexpr float SCROLL_WRAPPER_DEFAULT_HEIGHT = 180;
constexpr float EXTRA_HEIGHT_PER_LANGUAGE = 140;
constexpr float EXTRA_HEIGHT_FOLLOW_BUTTON = 60;
constexpr float MAX_EXTRA_HEIGHT = 320;
constexpr float RELOAD_SAME_PROFILE_AFTER = 10;
constexpr float GROW_SECONDS = 0.25f;

bool IsOwnProfile(const std::string& profileUuid) {
    const auto& own = GameManager::Instance->ProfileManager->Profile;
    // Until the own profile is there, no profile counts as one's own.
    return own && own->Uuid == profileUuid;
}

}  // namespace

VQ_REGISTER(ProfileDetailsUI);

void ProfileDetailsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, loadingContentInnerUI, cityDataContainer, buildConfig,
                contentWrapper, scrollViewWrapper, scrollContentWrapper, scrollRect, scrollBar);
    VQ_REQUIRED(fields, flyInUI, profileImage, totalMissionLevel, playerNameText, followProfileButtonWrapper,
                followProfileButtonUI, headerImage, headerLoadingImage, languageStatsContainer,
                languageStatsItemTemplate);
}

void ProfileDetailsUI::Created() {
    _popupUI = Require<PopupUI>();
    Listen(_popupUI->OnBackgroundClicked, &ProfileDetailsUI::Hide);
    Listen(closeButton->OnButtonClicked, &ProfileDetailsUI::Hide);
    // The entry events belong to their classes, not to single entries, so one subscription hears
    // the clicks of all entries.
    Listen(CityLeaguePlacementEntryUI::OnLeaguePlacementClicked, [this](Vec2 at, const CityLeaguePlacement& placement) {
        HandleOpenProfileDetails(at, placement.Profile.Uuid);
    });
    Listen(FriendsEntryUI::OnFriendClicked,
           [this](Vec2 at, const ProfileFriendInfoDto& info) { HandleOpenProfileDetails(at, info.Uuid); });
    Listen(ProfileUpdatePictureUI::OnProfilePictureUpdated, &ProfileDetailsUI::HandleProfilePictureUpdated);
}

void ProfileDetailsUI::FirstFrame() {
    flyInUI->HideInstant();
}

void ProfileDetailsUI::HandleOpenProfileDetails(Vec2 origin, const std::string& profileUuid) {
    Log::Info("FlyInUI: HandleOpenProfileDetails origin: ({:.2f}, {:.2f})", origin.x, origin.y);
    Show(origin);
    // The time counts from the start of the last load, not from the last opening. A profile loaded
    // at second 100 is reused at 108 and fetched again at 111.
    const bool isRecent = Clock::RealTime() - _lastShownTime <= RELOAD_SAME_PROFILE_AFTER;
    if (_profileUuid.empty() || _profileUuid != profileUuid || !isRecent) Initialize(profileUuid);
}

void ProfileDetailsUI::HandleProfilePictureUpdated() {
    // This only makes the next opening fetch again; a popup that is already open keeps its
    // content.
    if (IsOwnProfile(_profileUuid)) _profileUuid.clear();
}

void ProfileDetailsUI::Show(Vec2 origin) {
    // A click while the popup is open may still load another profile, but it neither repeats the
    // animation nor counts as a second opening.
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    flyInUI->AnimateIn(origin);
    GameManager::Instance->AnalyticsManager->TriggerProfileDetailsOpened();
}

void ProfileDetailsUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    flyInUI->AnimateOut();
    GameManager::Instance->AnalyticsManager->TriggerProfileDetailsClosed();
}

Task<> ProfileDetailsUI::Initialize(std::string profileUuid) {
    const int load = ++_latestLoad;
    _profileUuid = profileUuid;
    _lastShownTime = Clock::RealTime();
    loadingContentUI->SetLoading(true);
    loadingContentInnerUI->SetLoadingInstant(true);
    // A growth still running from the last load would overwrite the height that is reset next.
    _heightAnimationSequence.Kill();
    contentWrapper->SetHeight(CONTENT_WRAPPER_DEFAULT_HEIGHT);

    const auto response = co_await GameManager::Instance->NetworkManager->GetProfileDetails({profileUuid}).Start();
    // If load 2 began during the wait, load 1 stops here, before its late answer or error can
    // touch the popup.
    if (load != _latestLoad) co_return;
    if (response.HasError()) {
        // Without this, a retry within ten seconds would be taken for a recent load and skipped.
        _profileUuid.clear();
        Hide();
        co_return;
    }

    // The reference points into `response`, which lives in the coroutine's frame and so outlasts
    // the wait below.
    const ProfileDetailsPublicDto& details = response.Body.ProfileDetails;
    const bool isSelf = IsOwnProfile(profileUuid);
    loadingContentUI->SetLoading(false);
    ShowPlayer(details, isSelf);
    FitHeights(static_cast<int>(details.LanguageProgressInfos.size()), isSelf);

    // The rows appear once the popup has had time to grow. Another load can start meanwhile, hence
    // the second check.
    co_await Seconds(GROW_SECONDS);
    if (load != _latestLoad) co_return;
    loadingContentInnerUI->SetLoading(false);
    InitializeLanguageStats(details.LanguageProgressInfos);
}

void ProfileDetailsUI::ShowPlayer(const ProfileDetailsPublicDto& details, bool isSelf) {
    playerNameText->SetText(details.PlayerName);
    profileImage->Initialize(details.Picture);
    totalMissionLevel->SetText(std::to_string(details.TotalMissionLevel));
    followProfileButtonWrapper->SetActive(!isSelf);
    if (!isSelf) followProfileButtonUI->Initialize(details.Uuid, details.IsFollowing, details.IsFollowedBy);
    LoadAndSetCityIllustration(details.SelectedCityKey);
}

void ProfileDetailsUI::LoadAndSetCityIllustration(const std::string& cityKey) {
    ImageDownloader::Release(headerImage);
    headerLoadingImage->Self()->SetActive(true);
    const auto city = cityDataContainer->GetCityDataForCityKey(cityKey);
    // Without an illustration the loading image stays on in its place.
    if (!city || city->illustrationUrl.empty()) return;
    const std::string host = buildConfig->GetStaticAssetUrlForCurrentEnvironment();
    LoadCityIllustration(*this, host + "/" + city->illustrationUrl, headerImage, headerLoadingImage);
}

void ProfileDetailsUI::FitHeights(int languageCount, bool isSelf) {
    const float moreLanguages = static_cast<float>(std::max(languageCount - 1, 0));
    // Another player's three languages need 2 * 140 + 60 = 340 extra. Of that 320 is visible, so
    // scrolling is on, the view is 500 high, its content 520 and the popup 820.
    const float extra = moreLanguages * EXTRA_HEIGHT_PER_LANGUAGE + (isSelf ? 0 : EXTRA_HEIGHT_FOLLOW_BUTTON);
    const float visible = std::min(extra, MAX_EXTRA_HEIGHT);
    scrollRect->SetEnabled(extra > MAX_EXTRA_HEIGHT);
    scrollBar->SetActive(extra > MAX_EXTRA_HEIGHT);
    // Undoes the scrolling done in the previous profile.
    scrollContentWrapper->SetAnchoredY(0);
    scrollViewWrapper->SetHeight(visible + SCROLL_WRAPPER_DEFAULT_HEIGHT);
    scrollContentWrapper->SetHeight(extra + SCROLL_WRAPPER_DEFAULT_HEIGHT);

    const float targetHeight = visible + CONTENT_WRAPPER_DEFAULT_HEIGHT;
    // The sequence is kept so that the next load can stop it.
    _heightAnimationSequence =
        Animate(contentWrapper, Prop::Height, targetHeight, GROW_SECONDS).SetEase(Ease::OutCubic);
    Log::Info("FlyInUI: Initialize targetHeight: {}", targetHeight);
}

void ProfileDetailsUI::InitializeLanguageStats(
    const std::vector<ProfileDetailsPublicDto::LanguageProgressInfo>& infos) {
    // The rows of the last profile must go first, or the new ones would be added below them.
    languageStatsContainer->DestroyChildren();
    for (const auto& info : infos) Instantiate(languageStatsItemTemplate, languageStatsContainer)->Initialize(info);
}

}  // namespace Velquor
