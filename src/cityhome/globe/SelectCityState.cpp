/*
 * Runs the choice of a city: it gets the scene ready, fetches the cities, announces the steps
 * through events, and leads the chosen city on to its home or to the unfinished part of its intro.
 * `Enter` repeats a failed fetch until it is done or the state is left or entered anew.
 * `HandleCitySelected` lets one departure run at a time and switches back to this state when it
 * fails. The waits are coroutines, so the state may have changed by the time they resume.
 */
#include "cityhome/globe/SelectCityState.h"

#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/EarthController.h"
#include "cityhome/globe/SpaceCameraAnimation.h"
#include "cityhome/globe/SpaceScene.h"
#include "engine/core/Build.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/localization/LocalizationManager.h"

namespace Velquor {
namespace {

/// The cities appear shortly before the globe has come to rest.
constexpr float CITIES_DELAY = EarthController::ANIMATE_INITIAL_ROTATION_DURATION - 0.4f;
// The least time that the first request of a departure takes, which leaves the covering effect
// time to play.
constexpr float TELEPORT_SECONDS = 0.2f;
/// The pause before the list of cities is asked for again grows by this much with each failure, up to the maximum.
constexpr float CITIES_RETRY_SECONDS = 5;
// The waits are 5, 10, 15, 20 and 25 seconds, then 30 from the sixth on.
constexpr float CITIES_RETRY_SECONDS_MAX = 30;

}  // namespace

Task<> SelectCityState::Enter() {
    // `LoadIfNeeded` reports its own failure, so there is nothing to add here. The state may also
    // have been left while the scene was loading.
    if (!co_await SpaceScene::LoadIfNeeded(Name()) || !IsCurrent()) co_return;
    OnSelectCityStarted.Raise();
    Scenes::Find<SpaceCameraAnimation>()->SetCameraTargetPosForSelectCityStart();
    OnLoadCitiesStarted.Raise();
    // `IsCurrent` alone can't tell a state that stayed from one that was left and entered again.
    // The count can, and it ends the older retry loop so that two don't run side by side.
    const int entering = _enterings;
    bool isDone = co_await LoadCities();
    if (IsCurrent()) SpaceScene::PlayMusic();

    // A globe without cities offers nothing to choose, so a failed list is asked for again, less often each time.
    for (int attempt = 1; !isDone; ++attempt) {
        co_await Seconds(std::min(CITIES_RETRY_SECONDS * static_cast<float>(attempt), CITIES_RETRY_SECONDS_MAX));
        if (!IsCurrent() || entering != _enterings) co_return;
        isDone = co_await LoadCities();
    }
}

Task<bool> SelectCityState::LoadCities() {
    auto response = co_await WithMinimumDelay(_context->NetworkManager->GetCities({}).Start(), CITIES_DELAY);
    OnLoadCitiesFinished.Raise();
    // Counts as done when the login has taken over, which stops `Enter` from asking again.
    if (response.HasError()) co_return AuthHelper::HasLoginTakenOver(response);
    // A reply that comes after the state was left is dropped, but still counts as done.
    if (IsCurrent()) {
        std::vector<CityGameDto>& cities = response.Body.AvailableCities;
        // Cities in development are removed before listeners see the list, except in debug builds.
        if (!Build::IsDebug())
            std::erase_if(cities, [](const CityGameDto& city) { return city.DevStatus == DevStatus::Dev; });
        OnLoadCitiesComplete.Raise(cities);
    }
    co_return true;
}

Task<> SelectCityState::RevealScene() {
    OnInitialSceneLoaded.Raise();
    co_await SpaceScene::CoverWhileSettling();
    Log::Info("SelectCityState: Waiting for all assets to be loaded");
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();
    Log::Info("SelectCityState: All assets loaded");
    SpaceScene::Uncover();
}

Task<> SelectCityState::HandleCitySelected(CityGameDto city) {
    // A second choice during a departure is ignored. The guard below comes after this return, so
    // that an ignored call doesn't clear the flag of the running one.
    if (std::exchange(_isLeavingForCity, true)) co_return;
    const ScopeGuard ended([this] { _isLeavingForCity = false; });

    _context->AnalyticsManager->TriggerCitySelected(city.Name, city.Language.ShortName);
    _context->AttributionManager->TriggerCitySelected(city.Language.ShortName, city.Name);
    // Started here and awaited only at the end, so that the request runs while the scene is being
    // covered.
    const Task<bool> departure = city.HasUnlockedFirstLevel ? OpenCityHome(city, TELEPORT_SECONDS) : ResumeIntro(city);
    SpaceScene::Cover();
    OnSelectCityFinished.Raise();
    // Entering again also lifts the cover, because `SpaceScene::LoadIfNeeded` uncovers an active
    // scene that was left covered.
    if (!co_await departure) _context->SwitchToState(this);
}

Task<bool> SelectCityState::OpenCityHome(CityGameDto city, float delay) {
    const UpdateGameMenuProfileDto update{.SelectedCityId = UpdateField<int>{.Value = city.Id, .IsSet = true}};
    const auto response = co_await WithMinimumDelay(_context->NetworkManager->UpdateProfile(update).Start(), delay);
    if (response.HasError()) co_return AuthHelper::HasLoginTakenOver(response);

    const auto& profile = response.Body.Profile;
    // The preferences and the language are set before the switch, so the city's home starts with
    // them. The profile's answer comes first, and the chosen city fills in what it leaves empty.
    _context->PreferencesManager->SetSelectedCityId(profile.SelectedCityId.value_or(city.Id));
    _context->PreferencesManager->SetSelectedCityKey(city.Key);
    _context->PreferencesManager->SetSelectedCityName(city.Name);
    const auto& language = profile.SelectedTargetLanguage;
    co_await _context->LocalizationManager->SetTargetLanguage(language ? language->ShortName : city.Language.ShortName);
    _context->SwitchToState(_context->CityHomeState);
    co_return true;
}

// Finds the first unfinished step in the order part 1, first session, part 2, home. With part 1
// finished and the session not, for example, it starts the session at `IntroSessionLevelId`,
// whatever the flag for part 2 says.
Task<bool> SelectCityState::ResumeIntro(CityGameDto city) {
    const auto request = _context->NetworkManager->GetCityIntroState({.CityId = city.Id}).Start();
    const auto response = co_await WithMinimumDelay(request, TELEPORT_SECONDS);
    if (response.HasError()) co_return AuthHelper::HasLoginTakenOver(response);

    const GetCityIntroStateResponseDto& intro = response.Body;
    if (!intro.HasFinishedIntroPart1)
        co_return (co_await StateSwitchHelper::StartIntro(_context, IntroType::Part1, city.Id)).Success;
    if (!intro.HasFinishedFirstSession) {
        const StartSessionV2Dto session{.LevelId = intro.IntroSessionLevelId, .SpecialSessionKey = "intro"};
        co_return (co_await StateSwitchHelper::StartSession(_context, session)).Success;
    }
    if (!intro.HasFinishedIntroPart2)
        co_return (co_await StateSwitchHelper::StartIntro(_context, IntroType::Part2, city.Id)).Success;
    // No further delay, since the request above has already lasted for the teleport.
    co_return co_await OpenCityHome(city, 0);
}

}  // namespace Velquor
