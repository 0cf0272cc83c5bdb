/*
 * Builds the city map's markers, keeps track of the selected one and turns pinches and the mouse
 * wheel into zoom. The first `Initialize` creates markers, sets the scale and loads the picture;
 * later calls only update what exists, so the learner's zoom and scroll stay put. Selection runs
 * through `SetMarkerSelected`, whose event drives the level card. Zooming sets a target scale on
 * `mapScaler` first and then a matching target position on `mapScroller`, since the position
 * depends on the scale. Clicks are ignored while a scroll or pinch is running.
 */
#include "cityhome/map/CityMapController.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoaderHelper.h"
#include "cityhome/CityHomeExploreUI.h"
#include "cityhome/map/CityHomeLevelSelectionUI.h"
#include "cityhome/map/CityMapClickListener.h"
#include "cityhome/map/CityMapMarker.h"
#include "cityhome/map/CityMapScaler.h"
#include "cityhome/map/CityMapScroller.h"
#include "cityhome/map/MapHelper.h"
#include "cityhome/popups/CoinInfoUI.h"
#include "engine/core/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "progression/streaks/StreakDetailsUI.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

constexpr float MapMarkerOffsetY = 50;
constexpr float DOWNLOAD_FADE_SECONDS = 0.1f;

/// How far out a marker may lie before the map needs extra room to centre it.
constexpr float REACH_TOP = 450;
constexpr float REACH_BOTTOM = 115;
constexpr float REACH_SIDE = 475;

// Works on its own copy, so the caller's list keeps its development levels. Creating and updating
// markers both filter this way, otherwise an update would look for markers that were never made.
std::vector<LevelGameDto> FilterLevels(std::vector<LevelGameDto> levels) {
    if (!Build::IsDebug())
        std::erase_if(levels, [](const LevelGameDto& level) { return level.DevStatus == DevStatus::Dev; });
    return levels;
}

// A level without art gets no marker at creation, and in an update its marker stays as it was.
std::optional<LevelDataContainer::LevelData> ArtOf(const LevelGameDto& level, const LevelDataContainer& table) {
    auto art = table.GetLevelDataForSceneName(level.StageScene);
    if (!art) Log::Warning("No level data found for level {}", level.Name);
    return art;
}

void Place(CityMapMarker& marker, const LevelGameDto& level, const LevelDataContainer::LevelData& art) {
    marker.Self()->SetLocalPosition(Vec3(level.LocationX, level.LocationY, 0));
    marker.Initialize(level, art);
}

}  // namespace

VQ_REGISTER(CityMapController);

void CityMapController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, mapContainer, mapMask, mapImage, mapLoadingImage, mapMarkerTemplate, levelData, mapScaler,
                mapScroller, levelSelectionUI, canvasRaycaster);
    VQ_FIELDS(fields, mouseWheelZoomSensitivity);
}

void CityMapController::Created() {
    mapMarkerTemplate->SetActive(false);
    FollowVisibility(CityHomeExploreUI::OnShownChanged, _isExploreUIShown);
    FollowVisibility(StreakDetailsUI::OnShownChanged, _isStreakDetailsUIShown);
    FollowVisibility(CoinInfoUI::OnShownChanged, _isCoinInfoUIShown);
    Listen(CityMapClickListener::OnCityMapClicked, &CityMapController::OnCityMapClicked);
}

// `isShown` is captured by reference, so it has to outlive the listener; `Created` passes members
// of this object. Each change weighs all three flags: closing the coin info while the streak
// details are still open leaves the map switched off.
void CityMapController::FollowVisibility(Event<bool>& onShownChanged, bool& isShown) {
    Listen(onShownChanged, [this, &isShown](bool shown) {
        isShown = shown;
        const bool isMapActive = _isExploreUIShown && !_isStreakDetailsUIShown && !_isCoinInfoUIShown;
        mapScaler->SetEnabled(isMapActive);
        mapScroller->SetEnabled(isMapActive);
    });
}

void CityMapController::LoadAndSetCityMap(const std::string& cityMapUrl) {
    if (cityMapUrl.empty()) return Log::Error("City map URL is empty");
    // Set when the load starts, not when it ends, so `Initialize` does not start a second one
    // meanwhile. A failure clears it.
    _isCityMapLoaded = true;
    AssetLoaderHelper::ImageLoad load{
        .url = cityMapUrl, .targetImage = mapImage, .fadeTimeDownload = DOWNLOAD_FADE_SECONDS};
    // A cached picture needs no loading image, so that is shown only for a real download.
    load.onLoadingStarted = [this](const auto& start) { mapLoadingImage->Self()->SetActive(!start.isCached); };
    load.onDownloaded = [this](const std::string&) { mapImage->Self()->SetActive(true); };
    load.onError = [this](const std::string& error) {
        Log::Error("Error loading city map: {}", error);
        _isCityMapLoaded = false;
    };
    AssetLoaderHelper::LoadImageFromUrl(*this, std::move(load));
}

void CityMapController::Initialize(const CityDto& cityDto, const std::vector<LevelGameDto>& levels) {
    _levels = levels;
    // The exchange returns false on the first call only. `_levels` is stored before it, so later
    // calls also refresh what `LastPlayedLevel` searches.
    if (std::exchange(_isInitialized, true)) return HandleAvailableLevelsUpdated(levels);

    InitializeMarkers(levels);
    mapScaler->SetInitialScale();
    if (!_isCityMapLoaded) LoadAndSetCityMap(cityDto.MapUrl.value_or(""));
    const std::optional<LevelGameDto> lastPlayed = LastPlayedLevel();
    if (lastPlayed && FindMarker(lastPlayed->Id)) SetMarkerSelected(FindMarker(lastPlayed->Id), true);
    // Comes after the selection above, whose event has just started to slide the card in. This
    // replaces the slide with a card that is there at once.
    levelSelectionUI->Initialize(lastPlayed);
}

void CityMapController::InitializeMarkers(const std::vector<LevelGameDto>& levels) {
    Log::Info("CityMapController: Initializing markers for {} levels", levels.size());
    for (const LevelGameDto& level : FilterLevels(levels)) {
        const auto art = ArtOf(level, *levelData);
        if (!art) continue;
        const Ref<CityMapMarker> marker = Require(Instantiate(mapMarkerTemplate, mapContainer)->Find<CityMapMarker>());
        Place(*marker, level, *art);
        Listen(marker->OnMarkerClicked, &CityMapController::OnMarkerClicked);
        marker->Self()->SetName(level.StageScene);
        // The template is inactive, and so are its copies. A marker is switched on after its
        // place, art and click listener are set.
        marker->Self()->SetActive(true);
        _markers.push_back(marker);
    }
    UpdateRequiredExtraBorder();
}

void CityMapController::HandleAvailableLevelsUpdated(const std::vector<LevelGameDto>& levels) {
    Log::Info("CityMapController: Updating markers for {} levels", levels.size());
    for (const LevelGameDto& level : FilterLevels(levels)) {
        const Ref<CityMapMarker> marker = FindMarker(level.Id);
        // Markers are matched by level id. A level that was not there at the first `Initialize`
        // gets no marker here.
        if (!marker) {
            Log::Warning("No marker found for level {}", level.Name);
        } else if (const auto art = ArtOf(level, *levelData)) {
            Place(*marker, level, *art);
        }
    }
    if (!_selectedMarker) return;
    // Applied again, without animation, because `Place` may have just initialized the selected
    // marker anew.
    _selectedMarker->SetSelected(true, true);
    const std::optional<LevelGameDto>& shown = levelSelectionUI->GetSelectedLevel();
    // Hands the card the fresh level, with its new price and unlock state, but only if the card is
    // about this level.
    if (shown && shown->Id == _selectedMarker->GetLevelDto().Id)
        levelSelectionUI->Initialize(_selectedMarker->GetLevelDto());
}

// Finds the box around all markers and asks for extra room on each side where it goes past the
// reach. A lowest x of -600 gives 600 - 475 = 125 on the left, while a highest y of 400 lies
// within 450 and gives 0 at the top.
void CityMapController::UpdateRequiredExtraBorder() {
    if (_markers.empty()) return;
    // Starts from a real marker instead of zero, so the box does not include the origin by
    // accident. The check above guarantees that there is one.
    Vec2 lowest = _markers.front()->Self()->LocalPosition();
    Vec2 highest = lowest;
    for (const Ref<CityMapMarker>& marker : _markers) {
        lowest = glm::min(lowest, Vec2(marker->Self()->LocalPosition()));
        highest = glm::max(highest, Vec2(marker->Self()->LocalPosition()));
    }
    const auto beyond = [](float coordinate, float reach) { return std::max(0.f, std::abs(coordinate) - reach); };
    mapScroller->SetMapExtraBorder({.borderLeftExtra = beyond(lowest.x, REACH_SIDE),
                                    .borderRightExtra = beyond(highest.x, REACH_SIDE),
                                    .borderTopExtra = beyond(highest.y, REACH_TOP),
                                    .borderBottomExtra = beyond(lowest.y, REACH_BOTTOM)});
}

Ref<CityMapMarker> CityMapController::FindMarker(int levelId) const {
    for (const Ref<CityMapMarker>& marker : _markers) {
        if (marker->GetLevelDto().Id == levelId) return marker;
    }
    return {};
}

std::optional<LevelGameDto> CityMapController::LastPlayedLevel() const {
    for (const LevelGameDto& level : _levels) {
        if (level.LastPlayed == true) return level;
    }
    return std::nullopt;
}

// Needs the markers from `Initialize` and does nothing before that. It prefers the last played
// level, then the middle of the unlocked markers, and with none unlocked it leaves the map where
// it is.
void CityMapController::SetInitialScrollPosition() {
    if (const auto lastPlayed = LastPlayedLevel(); lastPlayed && FindMarker(lastPlayed->Id))
        return mapScroller->CenterMarker(FindMarker(lastPlayed->Id), true, MapMarkerOffsetY);

    std::vector<Ref<CityMapMarker>> unlocked = _markers;
    std::erase_if(unlocked, [](const Ref<CityMapMarker>& marker) { return !marker->IsUnlocked(); });
    if (!unlocked.empty()) mapScroller->CenterMarkerGroup(unlocked, true);
}

// Letting go after a drag or pinch can also count as a click. Both click handlers ask here first,
// so that the end of a gesture does not change the selection.
bool CityMapController::IsGestureRunning() const {
    return mapScroller->IsScrolling() || _pinch;
}

void CityMapController::OnMarkerClicked(Ref<CityMapMarker> marker) {
    if (IsGestureRunning()) return;
    const GameManager& game = *GameManager::Instance;
    game.HapticsManager->TriggerMapMarkerSelection();
    game.AudioManager->PlayButtonClickDefault();
    Log::Info("Marker clicked for level {}", marker->GetLevelDto().Name);
    game.AnalyticsManager->TriggerCityHomeMapMarkerClicked(marker->GetLevelDto().Name, marker->IsUnlocked());

    SetMarkerSelected(marker, false);
    // The scale comes first, because centring aims at the target scale.
    mapScaler->SetTargetScaleForMarkerSelected();
    mapScroller->CenterMarker(marker, false, MapMarkerOffsetY);
}

void CityMapController::OnCityMapClicked() {
    if (IsGestureRunning()) return;
    GameManager::Instance->AudioManager->PlayButtonClickDefault();
    SetMarkerSelected({}, false);
}

// An empty marker clears the selection, and the event then carries no level, which slides the card
// out. The old marker is deselected first, so clicking the selected one again ends with it
// selected.
void CityMapController::SetMarkerSelected(Ref<CityMapMarker> marker, bool instant) {
    if (_selectedMarker) _selectedMarker->SetSelected(false, instant);
    _selectedMarker = marker;
    if (!marker) return OnLevelSelected.Raise(std::nullopt);
    marker->SetSelected(true, instant);
    marker->Self()->SetAsLastSibling();
    OnLevelSelected.Raise(marker->GetLevelDto());
}

void CityMapController::LateUpdate() {
    // Repeated each frame, since scrolling and zooming move markers across the edge of the mask.
    for (const Ref<CityMapMarker>& marker : _markers) marker->FadeOutside(*mapMask);
}

void CityMapController::Update() {
    const auto touches = Input::Touches();
    if (touches.size() == 2) return HandlePinch(touches[0], touches[1]);
    // Any number of touches other than two ends the pinch. When a third finger comes and goes, the
    // two that remain do not zoom until a touch begins again.
    _pinch.reset();
    if (Input::IsMousePresent()) HandleWheel();
}

void CityMapController::HandlePinch(const Touch& first, const Touch& second) {
    const auto isEither = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    // Returns without clearing `_pinch`, so the gesture still counts as running until `Update`
    // sees a different number of touches.
    if (isEither(TouchPhase::Ended) || isEither(TouchPhase::Cancelled)) return;
    if (!MapHelper::IsGestureOnMap(*canvasRaycaster, *mapMask, first.position)) return;
    if (!UiSpace::ContainsScreenPoint(*mapMask, second.position)) return;

    const float distance = glm::distance(first.position, second.position);
    if (isEither(TouchPhase::Began)) {
        // Start values that the whole pinch is measured against. A pinch that begins off the map
        // does not get this far, so its later moves find `_pinch` empty and do nothing.
        _pinch = Pinch{distance, mapScaler->GetCurrentScale(), (first.position + second.position) / 2.f};
        // The map holds still where the fingers land, also when it was still gliding towards an earlier zoom.
        mapScaler->StopAnimation();
    } else if (_pinch && !Approximately(_pinch->distance, 0)) {
        // Fingers that start 200 apart and reach 300 turn a starting scale of 1 into 1.5.
        // Measuring from the start keeps rounding from adding up over the frames. The check above
        // prevents a division by zero.
        ZoomAround(_pinch->midpoint, distance / _pinch->distance * _pinch->scale);
    }
}

void CityMapController::HandleWheel() {
    const float turn = Input::GetAxis("Mouse ScrollWheel");
    if (turn == 0 || !MapHelper::IsGestureOnMap(*canvasRaycaster, *mapMask, Input::MousePosition())) return;
    mapScaler->StopAnimation();
    // The wheel adds to the scale where a pinch multiplies it: a turn of 0.1 with a sensitivity of
    // 2 adds 0.2.
    ZoomAround(Input::MousePosition(), mapScaler->GetCurrentScale() + turn * mouseWheelZoomSensitivity);
}

void CityMapController::ZoomAround(Vec2 focus, float scale) {
    // The returned scale, not the requested one, goes into the position, so the two match whatever
    // the scaler settled on.
    const float target = mapScaler->SetTargetScale(scale);
    const float growth = target - mapScaler->GetCurrentScale();
    const Vec2 focusOnMap = UiSpace::ScreenToLocal(*mapContainer, focus).value_or(Vec2());
    // Keeps the point under the fingers or mouse in place. A map point 100 right of the origin
    // moves 50 further right when the scale grows from 1 to 1.5, so the map shifts 50 left. If the
    // focus cannot be converted, it counts as the origin and the map does not shift for it.
    Vec2 position = mapScroller->GetCurrentPosition() - focusOnMap * growth;
    // A pin grows upwards from its place: zoomed on near the window's top, it would leave the window.
    for (const Ref<CityMapMarker>& marker : _markers) {
        // Where markers overlap under the focus, each one corrects the position that the one
        // before it left.
        if (UiSpace::ContainsScreenPoint(*marker->Self(), focus)) position = KeepInWindow(*marker, position, target);
    }
    mapScroller->SetTargetPosition(position);
}

// Returns `position`, shifted as little as needed to keep the marker inside the mask at the given
// scale. With a window from -500 to 500, a marker reaching 530 asks for -30. If its bottom is at
// -480, there is room for only -20, so the shift is -20 and the top stays cut off.
Vec2 CityMapController::KeepInWindow(const CityMapMarker& marker, Vec2 position, float scale) const {
    Rect onMap = UiSpace::RectIn(*marker.Self(), *mapContainer);
    for (const Ref<Object>& part : marker.Self()->Children()) {
        // Parts may stick out beyond the marker's own rectangle, so the active ones widen it.
        // Inactive parts are not seen and would cause a needless shift.
        if (part->IsActive()) onMap = onMap.Union(UiSpace::RectIn(*part, *mapContainer));
    }
    const Rect window = mapMask->LocalRect();
    // The rectangle is in the map's own units, so it is scaled and then moved to where the map
    // will be, not where it is now.
    const Vec2 low = position + onMap.min * scale;
    const Vec2 high = position + onMap.Max() * scale;
    // Where the marker is larger than the window, its place at the bottom stays in view.
    return position + glm::max(glm::min(window.Max() - high, Vec2(0)), window.min - low);
}

}  // namespace Velquor
