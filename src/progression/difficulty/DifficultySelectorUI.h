#pragma once

#include "engine/Engine.h"
#include "records/progress/Difficulty.h"

namespace Velquor {

class DifficultySelectorButtonUI;

/// The difficulty popup's tab bar. Its marker stands at the displayed level, and the chosen level's icon is larger.
class DifficultySelectorUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Only the first reply counts.
    Task<> UpdateVisualSelectionFromSettings(DifficultyLevelResponseDto settings);
    void SetVisibleSelection(int level, bool animate);
    void VisuallyDeselectButtons(int exceptLevel);

    /// In the order of their levels.
    std::vector<Ref<DifficultySelectorButtonUI>> buttons;
    /// The two parts of the marker, which are siblings of the buttons.
    Ref<Object> selectedTab;
    Ref<Object> selectedTabMask;

    Sequence _markerMove;
    bool _hasInitialized = false;
};

}  // namespace Velquor
