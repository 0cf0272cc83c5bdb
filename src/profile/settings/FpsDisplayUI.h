#pragma once

#include "engine/Engine.h"
#include "profile/settings/DisplayedStats.h"

namespace Velquor {

class FadeUI;
class TextField;

/// An overlay with the frame rate and, in detail, frame time, memory and draw calls. It starts with the stored mode and
/// follows the statistics setting.
class FpsDisplayUI : public Component {
public:
    using DisplayedStats = Velquor::DisplayedStats;

    void ShowIfEnabled(DisplayedStats mode);
    void HandleDisplayedStatsChanged(DisplayedStats mode) { ShowIfEnabled(mode); }

    DisplayedStats CurrentDisplayedStats() const { return currentDisplayedStats; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Update() override;

    Ref<TextField> fpsText;
    Ref<TextField> detailsText;
    Ref<FadeUI> fadeUI;
    DisplayedStats currentDisplayedStats = DisplayedStats::None;
    /// Smoothed seconds a frame.
    float deltaTime = 0;

    std::string _details;
};

}  // namespace Velquor
