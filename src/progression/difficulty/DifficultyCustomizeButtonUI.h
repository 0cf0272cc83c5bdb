#pragma once

#include "engine/Engine.h"
#include "records/progress/Difficulty.h"

namespace Velquor {

class ScoreModifierUI;
class TextField;

/// One setting of the displayed difficulty, with its selected option. It needs a `ButtonUI` beside it.
class DifficultyCustomizeButtonUI : public Component {
public:
    /// Asks for the list of the setting's options.
    static inline Event<DifficultySettingDto> OnCustomizeDifficultyButtonClicked;
    /// By how much a chosen option moves the total, until the backend tells the new one.
    static inline Event<float> OnLocalScoreModifierChanged;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleDifficultySettingsLoaded(const DifficultyLevelResponseDto& reply);
    void HandleDifficultyOptionSelected(DifficultySettingType setting, int optionIndex);
    void HandleButtonClicked();
    /// An option that the backend did not list has no modifier.
    float SelectedModifier() const;
    void UpdateLabels();

    DifficultySettingType settingType{};
    Ref<TextField> titleText;
    Ref<TextField> selectedOptionText;
    Ref<ScoreModifierUI> scoreModifier;

    std::optional<DifficultySettingDto> _difficultySettingDto;
    int _selectedOptionIndex = 0;
};

}  // namespace Velquor
