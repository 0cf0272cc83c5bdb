/*
 * Turns environment snapshots into a spawned building and its changing details. The first snapshot
 * starts a chain of loading, spawning and merging; later ones go straight to the windows and the
 * smoke, but only once _isBuildingSpawned is set. Both paths read the stored _environmentInfo, so
 * a building that finishes late starts from the newest snapshot. Windows are compared with their
 * recorded state, and only the differences are switched.
 */
#include "world/buildings/CityLocalizedBuilding.h"

#include <ranges>

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "engine/core/Random.h"
#include "world/buildings/BuildingChimney.h"
#include "world/buildings/SmokeParticleEffect.h"
#include "world/buildings/signs/LocalizedShopSign.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/environment/lights/WindowColors.h"
#include "world/performance/DynamicLODAdjuster.h"
#include "world/performance/MeshCombiner.h"

namespace Velquor {
namespace {

constexpr float WARM_CELSIUS = 15;
constexpr float COLD_CELSIUS = -5;
// Readings that differ by no more than this count as the same temperature.
constexpr float SAME_TEMPERATURE = 0.01f;

// The first update has no delay, so that a new building appears with its lights already settled
// instead of switching them on one after another.
float WindowChangeDelay(bool isInitialUpdate) {
    if (isInitialUpdate) return 0;
    return Random::Range(CityLocalizedBuilding::WindowChangeMinDelay, CityLocalizedBuilding::WindowChangeMaxDelay);
}

}  // namespace

VQ_REGISTER(CityLocalizedBuilding);

// From 8 to 21 it is closed at 7.5 and 21.5 but open at 21. From 18 to 2 the first line applies: 1
// is open, as it is before 2, while 2 and 12 are closed.
bool CityLocalizedBuilding::OpeningHours::IsClosedAt(float hour) const {
    if (openingHour > closingHour) return hour < openingHour && hour >= closingHour;
    return hour < openingHour || hour > closingHour;
}

void CityLocalizedBuilding::Describe(Fields& fields) {
    VQ_FIELDS(fields, genericBuildingAsset, localizedBuildings, lightsDuringNightCurve, windowMaterialOptions,
              chimneyUseAtTemperatureCurve, openingHours, chimneySmokeTemplate);
}

void CityLocalizedBuilding::Created() {
    _lodAdjuster = Find<DynamicLODAdjuster>();
    // InitializeLodAdjuster uses the adjuster without another check, so its absence is reported
    // here.
    if (!_lodAdjuster) throw std::runtime_error("CityLocalizedBuilding cannot find required references");
    // The list is a copy of its own, so destroying the children doesn't disturb the loop.
    const std::vector<Ref<Object>> children = Self()->Children();
    for (const Ref<Object>& child : children | std::views::reverse) child->DestroyNow();
    Listen(DynamicEnvironmentController::OnInitialized, &CityLocalizedBuilding::OnDynamicEnvironmentInitialized);
}

void CityLocalizedBuilding::OnDynamicEnvironmentInitialized(const EnvironmentInfo& info) {
    _environmentInfo = info;
    // The flag is set before loading starts, so a second snapshot that arrives during the load
    // doesn't start another building. It is stored, and FinishBuildingInitialization picks it up.
    if (!std::exchange(_isInitialized, true)) {
        InitializeBuilding();
    } else if (_isBuildingSpawned) {
        UpdateWindows(false);
        UpdateChimneySmoke();
    }
}

// The generic building steps in when the city has no entry, when its entry has no asset and when
// its load fails. If that fails too, the plot stays empty and later snapshots are merely stored.
Task<> CityLocalizedBuilding::InitializeBuilding() {
    const auto local =
        std::ranges::find(localizedBuildings, _environmentInfo.cityInfo.Key, &LocalizedBuilding::cityKey);
    Ref<Object> building;
    if (local != localizedBuildings.end()) building = co_await LoadTemplate(local->buildingTemplateAsset, "building");
    if (!building) building = co_await LoadTemplate(genericBuildingAsset, "generic building");
    if (building) FinishBuildingInitialization(building);
}

// Both parameters are values, because the task still needs them after the wait.
Task<Ref<Object>> CityLocalizedBuilding::LoadTemplate(AssetReference reference, std::string kind) {
    if (!reference) co_return nullptr;
    const auto loaded = co_await GameManager::Instance->AssetLoadingManager->Load<Ref<Object>>(reference);
    if (!loaded.Success) Log::Error("CityLocalizedBuilding: Error loading {} template; {}", kind, loaded.Error);
    co_return loaded.Asset;
}

// The order matters: windows and signs must be collected before CombineMeshes, which switches
// their renderers off and on, and the windows are updated after it, as it opens all shutters.
// _isBuildingSpawned comes last, so that snapshots leave a half-built house alone.
void CityLocalizedBuilding::FinishBuildingInitialization(Ref<Object> buildingTemplate) {
    _building = Instantiate(buildingTemplate, Self());
    const Ref<Object>& building = _building;
    _windows = building->FindAllInChildren<BuildingWindow>();
    _chimneys = building->FindAllInChildren<BuildingChimney>();
    _shopSigns = building->FindAllInChildren<LocalizedShopSign>();
    for (const Ref<LocalizedShopSign>& sign : _shopSigns) sign->Initialize(_environmentInfo.cityInfo.Key);

    CombineMeshes(building);
    InitializeLodAdjuster();
    UpdateWindows(true);
    UpdateChimneySmoke();
    _isBuildingSpawned = true;
}

// Panes, shutters and sign icons change on their own later, so they are disabled during the merge
// to stay out of the combined mesh. Opening the shutters at the end gives every window the same
// known start, whatever the template showed.
void CityLocalizedBuilding::CombineMeshes(Ref<Object> building) const {
    SetChangingRenderersEnabled(false);
    MeshCombiner::Combine(building, [](const std::string& title, const std::string& description) {
        Log::Error("CityLocalizedBuilding: Error combining meshes; {} - {}", title, description);
    });
    SetChangingRenderersEnabled(true);
    for (const Ref<BuildingWindow>& window : _windows) window->SetWindowShutterClosed(false);
}

void CityLocalizedBuilding::SetChangingRenderersEnabled(bool enabled) const {
    for (const Ref<BuildingWindow>& window : _windows) {
        for (const Ref<Renderer>& glass : window->GetGlassRenderer()) {
            // A pane in the list must exist, while a shutter or a sign icon may be missing and is
            // skipped.
            if (!glass) throw std::runtime_error("CityLocalizedBuilding: glassRenderer is null");
            glass->SetEnabled(enabled);
        }
        if (const Ref<Renderer> shutter = window->GetWindowShutterRenderer()) shutter->SetEnabled(enabled);
    }
    // Lettering is no mesh, and stays out by itself.
    for (const Ref<LocalizedShopSign>& sign : _shopSigns) {
        if (const Ref<Renderer> icon = sign->GetIconRenderer()) icon->SetEnabled(enabled);
    }
}

// The signs are appended to a copy of the adjuster's list, which is then handed back whole, so the
// entries it already had are kept.
void CityLocalizedBuilding::InitializeLodAdjuster() {
    _lodAdjuster->Initialize();
    DynamicLODAdjuster::Adjustables adjustables = _lodAdjuster->GetLODAdjustables();
    adjustables.insert(adjustables.end(), _shopSigns.begin(), _shopSigns.end());
    _lodAdjuster->SetLODAdjustables(std::move(adjustables));
}

void CityLocalizedBuilding::UpdateWindows(bool isInitialUpdate) {
    const MaterialPtr glass =
        WindowColors::GetWindowGlassDefaultMaterialForEnvironment(*windowMaterialOptions, _environmentInfo);
    for (const Ref<BuildingWindow>& window : _windows) {
        // Dark glass depends on the environment, so it is renewed even where no light changes. Lit
        // windows keep their material until Illuminate switches them off.
        if (!window->IsIlluminated()) window->SetIlluminated(false, glass);
    }
    UpdateDefaultWindowLights(glass, isInitialUpdate);
    for (const WindowType type : {WindowType::Shop, WindowType::Restaurant, WindowType::Cafe, WindowType::Office}) {
        UpdateCommercialWindows(type, glass, isInitialUpdate);
    }
}

// Switches just enough windows to reach the wanted share and leaves the others alone. With 10
// windows, a share of 0.34 and 5 lit, the target is 3: the dark ones are dropped from the list,
// the 5 lit ones shuffled and cut to 2, and those go out.
void CityLocalizedBuilding::UpdateDefaultWindowLights(const MaterialPtr& defaultGlass, bool isInitialUpdate) {
    Windows windows = GetWindowsOfType(WindowType::Default);
    const bool isNight = WindowColors::IsNightTime(_environmentInfo);
    const float share = isNight ? lightsDuringNightCurve.Evaluate(_environmentInfo.nightProgress) : 0;
    // By day the share is 0, so the remaining lights are switched off here too.
    const int64_t target = std::lrint(share * static_cast<float>(windows.size()));
    const int64_t lit =
        std::ranges::count_if(windows, [](Ref<BuildingWindow> window) { return window->IsIlluminated(); });

    const bool needsMore = target > lit;
    // Keeps the windows that can still change in the needed direction: the dark ones when more
    // light is wanted, the lit ones otherwise.
    std::erase_if(windows, [&](Ref<BuildingWindow> window) { return window->IsIlluminated() == needsMore; });
    Random::Shuffle(windows);
    // The minimum matters if the curve exceeds 1: the target is then larger than the number of
    // windows, and resizing upwards would add empty references.
    windows.resize(std::min<size_t>(windows.size(), std::abs(target - lit)));
    for (const Ref<BuildingWindow>& window : windows) {
        // Each window draws its own delay, so homes change one at a time.
        Illuminate(*window, needsMore, defaultGlass, WindowChangeDelay(isInitialUpdate));
    }
}

void CityLocalizedBuilding::UpdateCommercialWindows(WindowType type, const MaterialPtr& defaultGlass,
                                                    bool isInitialUpdate) {
    const Windows windows = GetWindowsOfType(type);
    // Leaving here also avoids the warning about missing opening hours for a kind of business that
    // this building doesn't have.
    if (windows.empty()) return;
    const bool isClosed = GetOpeningHoursForWindowType(type).IsClosedAt(_environmentInfo.currentHour);
    // Light needs both night and an open shop, while the shutters follow the opening hours alone,
    // by day as well.
    const bool isLit = WindowColors::IsNightTime(_environmentInfo) && !isClosed;
    // One delay serves all windows of this type, so a shop's lights and shutters change together.
    const float delay = WindowChangeDelay(isInitialUpdate);
    for (const Ref<BuildingWindow>& window : windows) {
        // The recorded state already includes a change that is still waiting, so a new snapshot
        // with the same result doesn't restart its timer.
        if (window->IsIlluminated() != isLit) Illuminate(*window, isLit, defaultGlass, delay);
        if (window->IsWindowShutterClosed() != isClosed) window->SetWindowShutterClosedWithDelay(isClosed, delay);
    }
}

void CityLocalizedBuilding::Illuminate(BuildingWindow& window, bool isLit, const MaterialPtr& defaultGlass,
                                       float delay) const {
    window.SetIlluminatedWithDelay(isLit, isLit ? windowMaterialOptions->windowIlluminatedGlassMaterial : defaultGlass,
                                   delay);
}

// Returns a filtered copy, which callers may shuffle and shorten without touching _windows.
CityLocalizedBuilding::Windows CityLocalizedBuilding::GetWindowsOfType(WindowType type) const {
    Windows windows = _windows;
    std::erase_if(windows, [&](Ref<BuildingWindow> window) { return window->Type() != type; });
    return windows;
}

// The first entry for the type wins. Without one, the defaults of OpeningHours apply, from 8 to
// 21.
CityLocalizedBuilding::OpeningHours CityLocalizedBuilding::GetOpeningHoursForWindowType(WindowType type) const {
    const auto found = std::ranges::find(openingHours, type, &OpeningHours::windowType);
    if (found != openingHours.end()) return *found;
    Log::Warning("CityLocalizedBuilding: No opening hours found for window type {}, using default values", type);
    return {type};
}

void CityLocalizedBuilding::UpdateChimneySmoke() {
    if (_chimneys.empty()) return;
    const CityWeatherInfoDto& weather = _environmentInfo.weatherInfo;
    const auto celsius = static_cast<float>(weather.TemperatureCelsius);
    // A decision stands while the temperature stays, and also when it was made without one.
    if (_isChimneyInUse && (!_lastChimneyUseCheckForTemperature ||
                            std::abs(celsius - *_lastChimneyUseCheckForTemperature) <= SAME_TEMPERATURE)) {
        // The smoke stays as decided, but the wind may have changed.
        for (const Ref<SmokeParticleEffect>& smoke : _smokeParticleEffects) smoke->AdjustToWeather(weather);
        return;
    }
    // This is the temperature of the last draw, not of the last snapshot, so small drifts add up
    // until they pass the tolerance and cause a new draw.
    _lastChimneyUseCheckForTemperature = celsius;
    // The range runs backwards, from warm to cold: 5 °C gives (5 - 15) / (-5 - 15) = 0.5, and the
    // curve turns that into a chance.
    const float coldness = InverseLerp(WARM_CELSIUS, COLD_CELSIUS, celsius);
    _isChimneyInUse = Random::Value() < chimneyUseAtTemperatureCurve.Evaluate(coldness);
    SetChimneysInUse(*_isChimneyInUse, weather);
}

void CityLocalizedBuilding::SetChimneysInUse(bool inUse, const CityWeatherInfoDto& weather) {
    // Old effects go even if the chimneys stay in use, as new ones are created below. The exchange
    // empties the member first, so it holds no destroyed effects.
    for (const Ref<SmokeParticleEffect>& smoke : std::exchange(_smokeParticleEffects, {})) smoke->Self()->Destroy();
    if (!inUse) return;
    for (const Ref<BuildingChimney>& chimney : _chimneys) {
        const auto smoke =
            Instantiate(chimneySmokeTemplate, chimney->GetSmokeSpawnPoint())->Find<SmokeParticleEffect>();
        if (!smoke) {
            throw std::runtime_error(
                "CityLocalizedBuilding requires a SmokeParticleEffect component on the chimney smoke template");
        }
        smoke->Initialize(weather);
        // OnLODChanged reaches only the effects that exist at that moment, so a new one has to
        // take over the last known visibility.
        smoke->SetVisibility(_isVisible);
        _smokeParticleEffects.push_back(smoke);
    }
}

// Remembers the visibility for smoke that is created later. The distance level itself plays no
// part.
void CityLocalizedBuilding::OnLODChanged(bool isShown, DistanceLevel) {
    _isVisible = isShown;
    for (const Ref<SmokeParticleEffect>& smoke : _smokeParticleEffects) smoke->SetVisibility(isShown);
}

}  // namespace Velquor
