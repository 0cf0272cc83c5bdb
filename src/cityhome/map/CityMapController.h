#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "records/city/City.h"
#include "records/city/Level.h"

namespace Velquor {

class Canvas;
class CityHomeLevelSelectionUI;
class CityMapMarker;
class CityMapScaler;
class CityMapScroller;
class Image;
class LevelDataContainer;

/// The city's map with a marker for each level. It owns the selection and the zoom gestures, and moves the map
/// through the targets of its scroller and its scaler. The home tab feeds it.
class CityMapController : public Component {
public:
    /// With none after a click on the bare map.
    static inline Event<std::optional<LevelGameDto>> OnLevelSelected;

    /// The first call makes the markers and selects the level played last. Later ones only update them.
    void Initialize(const CityDto& cityDto, const std::vector<LevelGameDto>& levels);
    void HandleAvailableLevelsUpdated(const std::vector<LevelGameDto>& levels);
    /// Centres the level played last, or else the unlocked ones.
    void SetInitialScrollPosition();
    void LoadAndSetCityMap(const std::string& cityMapUrl);

private:
    struct Pinch {
        float distance = 0;
        float scale = 1;
        Vec2 midpoint;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void LateUpdate() override;

    /// Keeps a flag on an event, and the map's activity on the flags.
    void FollowVisibility(Event<bool>& onShownChanged, bool& isShown);

    void InitializeMarkers(const std::vector<LevelGameDto>& levels);
    void UpdateRequiredExtraBorder();
    Ref<CityMapMarker> FindMarker(int levelId) const;
    std::optional<LevelGameDto> LastPlayedLevel() const;

    bool IsGestureRunning() const;
    void OnMarkerClicked(Ref<CityMapMarker> marker);
    void OnCityMapClicked();
    void SetMarkerSelected(Ref<CityMapMarker> marker, bool instant);

    void HandlePinch(const Touch& first, const Touch& second);
    void HandleWheel();
    /// Keeps the point of the map that is under the focus there, and a marker zoomed on wholly in the window.
    void ZoomAround(Vec2 focus, float scale);
    /// Where the map goes so that the marker, with its players, lies in the window at this position and scale.
    Vec2 KeepInWindow(const CityMapMarker& marker, Vec2 position, float scale) const;

    Ref<Object> mapContainer;
    Ref<Object> mapMask;
    Ref<Image> mapImage;
    Ref<Image> mapLoadingImage;
    Ref<Object> mapMarkerTemplate;
    Ref<LevelDataContainer> levelData;
    Ref<CityMapScaler> mapScaler;
    Ref<CityMapScroller> mapScroller;
    float mouseWheelZoomSensitivity = 4;
    Ref<CityHomeLevelSelectionUI> levelSelectionUI;
    Ref<Canvas> canvasRaycaster;

    std::vector<LevelGameDto> _levels;
    std::vector<Ref<CityMapMarker>> _markers;
    Ref<CityMapMarker> _selectedMarker;
    std::optional<Pinch> _pinch;
    bool _isInitialized = false;
    bool _isCityMapLoaded = false;
    bool _isExploreUIShown = false;
    bool _isStreakDetailsUIShown = false;
    bool _isCoinInfoUIShown = false;
};

}  // namespace Velquor
