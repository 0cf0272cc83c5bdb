/*
 * Shows a smoothed frame rate and, in the detailed mode, a block of performance figures. The first
 * frame takes the mode from the preferences, and ShowIfEnabled stores it and fades the display in
 * or out. Update then reads the stored mode every frame and does nothing while it is None.
 */
#include "profile/settings/FpsDisplayUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/text/TextField.h"
#include "profile/settings/FrameRateSettingsUI.h"
#include "services/PerformanceStatsManager.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr size_t DETAILS_CAPACITY = 500;

}  // namespace

VQ_REGISTER(FpsDisplayUI);

void FpsDisplayUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, fpsText, fadeUI);
    VQ_FIELDS(fields, detailsText);
}

void FpsDisplayUI::Created() {
    // Update refills this buffer every frame, and reserving room up front spares it repeated
    // growth.
    _details.reserve(DETAILS_CAPACITY);
    Listen(SettingsShowPerfStatsUI::OnDisplayedStatsChanged, &FpsDisplayUI::HandleDisplayedStatsChanged);
}

void FpsDisplayUI::FirstFrame() {
    ShowIfEnabled(GameManager::Instance->PreferencesManager->GetShowFps());
}

void FpsDisplayUI::ShowIfEnabled(DisplayedStats mode) {
    if (mode == currentDisplayedStats) return;
    // None is the lowest value of the enum, so any greater mode means that the display is visible.
    const bool wasShown = currentDisplayedStats > DisplayedStats::None;
    currentDisplayedStats = mode;
    if (mode == DisplayedStats::None) {
        if (wasShown) fadeUI->AnimateOut();
        return;
    }
    if (detailsText) detailsText->SetEnabled(mode == DisplayedStats::Detailed);
    // The fade runs only between hidden and visible; a change from FpsOnly to Detailed just
    // switches the details text on.
    if (!wasShown) fadeUI->AnimateIn();
}

void FpsDisplayUI::Update() {
    if (currentDisplayedStats == DisplayedStats::None) return;
    // Moves the average a tenth of the way to the latest frame time, which keeps the number
    // readable. From 0.020 seconds, a frame of 0.030 gives 0.021, shown as 48. Unscaled time keeps
    // the rate independent of the game's time scale.
    deltaTime += (Clock::UnscaledDeltaTime() - deltaTime) * 0.1f;
    fpsText->SetText(fmt::format("{:.0f}", 1 / deltaTime));
    // The statistics are read only when there is a text to show them in.
    if (currentDisplayedStats != DisplayedStats::Detailed || !detailsText) return;

    PerformanceStatsManager& stats = *GameManager::Instance->PerformanceStatsManager;
    _details.clear();
    fmt::format_to(std::back_inserter(_details), "{:.2f} ms\n", stats.GetCurrentFrameTime());
    fmt::format_to(std::back_inserter(_details), "GC: {} MB\n", stats.GetCurrentGcMemory());
    fmt::format_to(std::back_inserter(_details), "Mem: {} MB\n", stats.GetCurrentSystemMemory());
    fmt::format_to(std::back_inserter(_details), "SetPass: {}\n", stats.GetCurrentSetPassCalls());
    fmt::format_to(std::back_inserter(_details), "DrawCalls: {}\n", stats.GetCurrentDrawCalls());
    detailsText->SetText(_details);
}

}  // namespace Velquor
