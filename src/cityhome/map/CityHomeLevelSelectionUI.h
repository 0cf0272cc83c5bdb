#pragma once

#include "engine/Engine.h"
#include "records/city/Level.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class DevStatusIndicatorNewUI;
class Image;
class LevelDataContainer;
class PulsatingHintEffect;
class TextField;
class TextLocalizationFixer;
class UiParticles;

/// The card over the map for the selected level, with its one action: start, unlock, or the rank that it needs.
class CityHomeLevelSelectionUI : public Component {
public:
    static inline Event<bool> OnShownChanged;

    /// Shows the level without a slide. With none the card only hides.
    void Initialize(const std::optional<LevelGameDto>& selectedLevel);
    const std::optional<LevelGameDto>& GetSelectedLevel() const { return _selectedLevel; }

private:
    enum class Action { Start, Unlock, WaitForRank };

    void Describe(Fields& fields) override;
    void Created() override;

    void OnLevelSelected(const std::optional<LevelGameDto>& level);
    void InitializeForLevel(const LevelGameDto& level);
    void ShowAction(Action action);
    void ShowPrice(const LevelGameDto& level);
    void SetUnlockButtonState(bool isEnabled, bool isLoading);

    void OnStartVornButtonClicked();
    void OnUnlockLevelButtonClicked();
    void HandleLevelUnlocked(const LevelGameDto& recentlyUnlockedLevel);

    void Slide(bool isShown);
    void SetShownInstant(bool isShown);
    void SetShown(bool isShown);

    Ref<LevelDataContainer> levelDataContainer;
    Ref<CanvasGroup> alphaGroup;
    /// The part that slides. It is authored where it is shown.
    Ref<Object> wrapper;
    Ref<Image> levelImage;
    Ref<Image> levelIconImage;
    Ref<Image> levelIconLockImage;
    Ref<TextLocalizationFixer> levelNameLabel;
    Ref<TextLocalizationFixer> levelDescriptionLabel;
    Ref<DevStatusIndicatorNewUI> devStatusIndicator;
    Ref<ButtonUI> startVornButton;
    Ref<ButtonUI> unlockLevelButton;
    Ref<TextField> unlockLevelPriceLabel;
    Color unlockLevelPriceLabelColorCanAfford;
    Color unlockLevelPriceLabelColorCannotAfford;
    Ref<Object> unlockLevelButtonContentDefault;
    Ref<Object> unlockLevelButtonContentLoading;
    Ref<Object> availableAtRankButton;
    Ref<TextField> availableAtRankLabel;
    Ref<UiParticles> confettiParticleEffect;

    Ref<PulsatingHintEffect> _unlockPulse;
    std::optional<LevelGameDto> _selectedLevel;
    Sequence _showHideSequence;
    Vec3 _originalLocalPosition;
    bool _isShown = false;
    /// The map is the tab's content, and not the relationships.
    bool _mapShown = true;
};

}  // namespace Velquor
