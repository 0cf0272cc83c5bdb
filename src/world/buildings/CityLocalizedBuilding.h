#pragma once

// A plot that becomes a house of the city that is being visited.
//
// It is empty until the scene's first environment snapshot. Then it loads the city's template, or else the generic one,
// merges its meshes and letters its signs. With every snapshot it lights windows, opens and closes shops, and lets the
// chimneys smoke when it is cold. It needs a `DynamicLODAdjuster` beside it, and owns all of its children. Main thread.

#include "world/buildings/BuildingWindow.h"
#include "world/environment/EnvironmentInfo.h"
#include "world/performance/LODAdjustable.h"

namespace Velquor {

class BuildingChimney;
class DynamicLODAdjuster;
class LocalizedShopSign;
class SmokeParticleEffect;
class WindowMaterialOptions;

class CityLocalizedBuilding : public LODAdjustable {
public:
    using WindowType = BuildingWindow::WindowType;

    struct LocalizedBuilding {
        std::string cityKey;
        AssetReference buildingTemplateAsset;

        void Describe(Fields& fields) { VQ_FIELDS(fields, cityKey, buildingTemplateAsset); }
    };

    struct OpeningHours {
        WindowType windowType{};
        float openingHour = 8;
        float closingHour = 21;

        /// Hours within one day include the closing hour; those that span midnight do not.
        bool IsClosedAt(float hour) const;
        void Describe(Fields& fields) { VQ_FIELDS(fields, windowType, openingHour, closingHour); }
    };

    /// In seconds. After the first snapshot, windows change one by one within this time.
    static constexpr float WindowChangeMinDelay = 0;
    static constexpr float WindowChangeMaxDelay = 15;

    void OnLODChanged(bool isShown, DistanceLevel distanceLevel) override;

private:
    using Windows = std::vector<Ref<BuildingWindow>>;

    void Describe(Fields& fields) override;
    void Created() override;
    void OnDynamicEnvironmentInitialized(const EnvironmentInfo& info);

    Task<> InitializeBuilding();
    /// Empty for a reference without a key, and after a failure, which is logged.
    Task<Ref<Object>> LoadTemplate(AssetReference reference, std::string kind);
    void FinishBuildingInitialization(Ref<Object> buildingTemplate);
    void CombineMeshes(Ref<Object> building) const;
    void SetChangingRenderersEnabled(bool enabled) const;
    void InitializeLodAdjuster();

    void UpdateWindows(bool isInitialUpdate);
    void UpdateDefaultWindowLights(const MaterialPtr& defaultGlass, bool isInitialUpdate);
    void UpdateCommercialWindows(WindowType type, const MaterialPtr& defaultGlass, bool isInitialUpdate);
    void Illuminate(BuildingWindow& window, bool isLit, const MaterialPtr& defaultGlass, float delay) const;
    Windows GetWindowsOfType(WindowType type) const;
    OpeningHours GetOpeningHoursForWindowType(WindowType type) const;

    void UpdateChimneySmoke();
    void SetChimneysInUse(bool inUse, const CityWeatherInfoDto& weather);

    AssetReference genericBuildingAsset;
    std::vector<LocalizedBuilding> localizedBuildings;
    /// From the night's progress to the share of lit windows.
    Curve lightsDuringNightCurve;
    Ref<WindowMaterialOptions> windowMaterialOptions;
    /// From coldness, which is 0 at 15 °C and 1 at -5 °C, to the chance of smoke.
    Curve chimneyUseAtTemperatureCurve;
    std::vector<OpeningHours> openingHours;
    Ref<Object> chimneySmokeTemplate;

    Ref<DynamicLODAdjuster> _lodAdjuster;
    Ref<Object> _building;
    EnvironmentInfo _environmentInfo;
    bool _isInitialized = false;
    bool _isBuildingSpawned = false;
    bool _isVisible = true;
    Windows _windows;
    std::vector<Ref<BuildingChimney>> _chimneys;
    std::vector<Ref<LocalizedShopSign>> _shopSigns;
    std::optional<bool> _isChimneyInUse;
    std::optional<float> _lastChimneyUseCheckForTemperature;
    std::vector<Ref<SmokeParticleEffect>> _smokeParticleEffects;
};

}  // namespace Velquor
