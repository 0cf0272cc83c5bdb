/*
 * Fades one face of the talk button in and out, fills its icon with the measured loudness and
 * writes the elapsed time. The shown flag gates it all: loudness and time are ignored while the
 * face is hidden, and repeated calls to show or hide do not restart a fade.
 */
#include "ui/conversation/input/SpeechInputButtonContentUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ui/conversation/indicators/AudioVisualizationCircleUI.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

constexpr float SHOW_DURATION = 0.15f;
constexpr float HIDE_DURATION = 0.05f;

}  // namespace

VQ_REGISTER(SpeechInputButtonContentUI);

void SpeechInputButtonContentUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, audioVisualizationCircleUI, fillIcon, alphaGroup);
    VQ_FIELDS(fields, timeText);
}

void SpeechInputButtonContentUI::Created() {
    alphaGroup->SetAlpha(0);
    EmptyIcon();
    // Noted even while the face is hidden, so a face that appears in the middle of a recording
    // shows the time since its start.
    Listen(SpeechInputUI::OnPushToTalkChange, [this](PushToTalkChange change) {
        if (change == PushToTalkChange::Start) _inputStartedAt = Clock::RealTime();
    });
    Listen(audioVisualizationCircleUI->OnLoudnessFractionChanged,
           &SpeechInputButtonContentUI::HandleLoudnessFractionChanged);
}

void SpeechInputButtonContentUI::Update() {
    if (!_isShown || !timeText) return;
    const auto seconds = static_cast<int>(Clock::RealTime() - _inputStartedAt);
    // Fractions are cut off, so 75.9 s reads 1:15. Minutes wrap after an hour: 3605 s reads 0:05.
    timeText->SetText(fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60));
}

void SpeechInputButtonContentUI::Show() {
    if (std::exchange(_isShown, true)) return;
    _fade.Kill();
    _fade = Animate(alphaGroup, Prop::Alpha, 1, SHOW_DURATION).SetEase(Ease::Linear).OnStart([this] { EmptyIcon(); });
}

void SpeechInputButtonContentUI::Hide() {
    if (!std::exchange(_isShown, false)) return;
    _fade.Kill();
    _fade = Animate(alphaGroup, Prop::Alpha, 0, HIDE_DURATION).SetEase(Ease::Linear);
    _fade.OnComplete([this] { EmptyIcon(); });
}

void SpeechInputButtonContentUI::SetShownInstant(bool shown) {
    if (std::exchange(_isShown, shown) == shown) return;
    _fade.Kill();
    alphaGroup->SetAlpha(shown ? 1 : 0);
}

void SpeechInputButtonContentUI::EmptyIcon() {
    _fill.Kill();
    fillIcon->SetFill(0);
}

void SpeechInputButtonContentUI::HandleLoudnessFractionChanged(float fraction, float sampleTime) {
    if (!_isShown) return;
    // A new sample replaces the running tween, and the fill moves on from the level it has
    // reached.
    _fill.Kill();
    _fill = Animate(fillIcon, Prop::Fill, fraction, sampleTime).SetEase(Ease::OutCubic);
}

}  // namespace Velquor
