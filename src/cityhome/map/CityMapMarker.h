#pragma once

#include "cityhome/map/LevelDataContainer.h"
#include "records/city/Level.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class Image;
class PulsatingHintEffect;
class StackedProfilesUI;

/// A level's pin on the city map. It pulses when the level is open, or locked but affordable.
class CityMapMarker : public Component {
public:
    Event<Ref<CityMapMarker>> OnMarkerClicked;

    /// Leaves the marker unselected. It may still be inactive.
    void Initialize(const LevelGameDto& levelDto, const LevelDataContainer::LevelData& levelData);
    void SetSelected(bool isSelected, bool instant);
    const LevelGameDto& GetLevelDto() const { return _levelDto; }
    bool IsUnlocked() const { return _levelDto.IsUnlocked == true; }
    /// Fades the pin out as it leaves `window`, so that an edge of the map never shows it cut in half.
    void FadeOutside(const Object& window);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowSelection();

    Ref<Image> markerImage;
    Ref<Image> markerLevelImage;
    Ref<Image> markerLevelIcon;
    Ref<ButtonUI> markerButton;
    Ref<PulsatingHintEffect> pulsatingEffect;
    Ref<Object> iconLocation;
    Ref<Object> iconLocked;
    Color colorDefault;
    Color colorLocked;
    Color colorSelected;
    Ref<StackedProfilesUI> stackedProfilesUI;
    Ref<CanvasGroup> edgeFade;

    LevelGameDto _levelDto;
    bool _isSelected = false;
    Tween _scaling;
};

}  // namespace Velquor
