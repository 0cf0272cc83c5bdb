/*
 * Maps app events to settings on two effect layers. The main layer carries only blur, set at once
 * by SetMainBlur or faded in and out; the foreground layer carries bloom, the blur for focused
 * speech and the teleport blink. The blur methods for the main layer end up in EnableBoth, so a
 * change of blur also switches both layers on and sets the bloom again. The blink runs as one
 * sequence, which StartBlink replaces, so an effect that starts during another takes over from it.
 */
#include "world/camera/CameraMobilePostProcessingController.h"

#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/choosing/ChooseMissionUI.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/render/PostEffects.h"
#include "onboarding/FirstStartState.h"
#include "onboarding/intro/IntroController.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"

namespace Velquor {
namespace {

using Controller = CameraMobilePostProcessingController;

constexpr float SPACE_BLUR = 0.2f;
constexpr float ROBOT_BLUR = 0.2f;
constexpr float ROBOT_BLUR_SECONDS = 1;
constexpr float MISSIONS_BLUR = 0.5f;
constexpr float MISSIONS_BLUR_SECONDS = 0.3f;
constexpr float SUMMARY_BLUR = 0.3f;
constexpr float SUMMARY_BLUR_SECONDS = 2;
constexpr float FOCUS_BLUR = 0.8f;
constexpr float FOCUS_BLUR_SECONDS = 0.3f;

// The foreground blur at the height of the blink; StartBlink scales it by the strength.
constexpr float BLINK_BLUR = 0.6f;
// How long colour and sharpness take to return, relative to the distortion.
constexpr float COLOR_RECOVERY = 1.6f;
constexpr float BLUR_RECOVERY = 0.6f;

}  // namespace

VQ_REGISTER(CameraMobilePostProcessingController);

void CameraMobilePostProcessingController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, postProcessingMain, postProcessingForeground);
    fields.SetMissingText("CameraMobilePostProcessing is missing required references");
}

// Both layers stay off until one of the events below enables them.
void CameraMobilePostProcessingController::Created() {
    Current = this;
    postProcessingMain->SetEnabled(false);
    postProcessingForeground->SetEnabled(false);

    const auto sharpen = [this] { SetMainBlur(0); };
    Listen(FirstStartState::OnInitialSceneLoaded, &Controller::ConfigureAndEnableForSpace);
    Listen(SelectCityState::OnLoadCitiesStarted, &Controller::ConfigureAndEnableForSpace);
    Listen(CityHomeState::OnCityHomeSceneLoaded, &Controller::ConfigureAndEnableForCityHome);
    Listen(IntroStateOne::OnIntroControllerInstantiated, sharpen);
    Listen(IntroStateTwo::OnIntroControllerInstantiated, sharpen);
    Listen(IntroController::OnRobotTeleportIn, [this] { FadeMainBlurIn(ROBOT_BLUR, ROBOT_BLUR_SECONDS); });
    Listen(SessionState::OnSessionStarted, sharpen);
    Listen(ChooseMissionUI::OnStartDrawMissions, sharpen);
    Listen(ChooseMissionUI::OnShowMissions, [this] { FadeMainBlurIn(MISSIONS_BLUR, MISSIONS_BLUR_SECONDS); });
    Listen(ChooseMissionUI::OnEndDrawMissions, &Controller::FadeMainBlurOut);
    Listen(SessionState::OnBackToChooseCharacter, &Controller::FadeMainBlurOut);
    Listen(SessionState::OnStartConversation, [this] { SetMainBlur(SESSION_MAIN_BLUR_STRENGTH); });
    Listen(SessionSummaryState::OnSessionSummaryStarted, sharpen);
    Listen(SessionSummaryState::OnShowSessionSummary, [this] { FadeMainBlurIn(SUMMARY_BLUR, SUMMARY_BLUR_SECONDS); });
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged, &Controller::HandleFocusRecognizedSpeechChanged);
}

// The order matters: SetMainBlur enables both layers with the default bloom of 0.15, and the
// second call then raises it to 0.25.
void CameraMobilePostProcessingController::ConfigureAndEnableForSpace() {
    SetMainBlur(SPACE_BLUR);
    EnableBoth(SPACE_BLOOM_STRENGTH);
}

void CameraMobilePostProcessingController::ConfigureAndEnableForCityHome() {
    EnableBoth();
    // EnableBoth has just switched the main layer on, so it is switched off afterwards. Only the
    // foreground bloom remains.
    postProcessingMain->SetEnabled(false);
}

void CameraMobilePostProcessingController::SetMainBlur(float amount) {
    postProcessingMain->blurOn = amount > 0;
    postProcessingMain->blurAmount = amount;
    EnableBoth();
}

void CameraMobilePostProcessingController::FadeMainBlurIn(float amount, float duration) {
    SetMainBlur(0);
    postProcessingMain->blurOn = true;
    AnimateEffect(postProcessingMain, &PostEffects::blurAmount, amount, duration, Ease::InCubic);
}

// Starts from whatever blur is present and leaves blurOn as it is, since clearing it now would cut
// the fade short.
void CameraMobilePostProcessingController::FadeMainBlurOut() {
    AnimateEffect(postProcessingMain, &PostEffects::blurAmount, 0, MISSIONS_BLUR_SECONDS, Ease::InCubic);
    EnableBoth();
}

void CameraMobilePostProcessingController::EnableBoth(float bloom) {
    postProcessingForeground->bloomOn = true;
    postProcessingForeground->bloomAmount = bloom;
    postProcessingForeground->SetEnabled(true);
    postProcessingMain->SetEnabled(true);
}

void CameraMobilePostProcessingController::HandleFocusRecognizedSpeechChanged(bool isFocused) {
    Tween fade = AnimateEffect(postProcessingForeground, &PostEffects::blurAmount, isFocused ? FOCUS_BLUR : 0,
                               FOCUS_BLUR_SECONDS, Ease::OutCubic);
    if (isFocused) {
        postProcessingForeground->blurOn = true;
    } else {
        // The blur is switched off only once it has faded to 0; doing so at once would make it
        // vanish in a single step.
        fade.OnComplete([this] { postProcessingForeground->blurOn = false; });
    }
}

// Starts from a clear picture with the effects already switched on, then drives distortion to 1,
// saturation to -1 and blur to 0.6 together. Nothing switches them off at the end, so the last
// values hold.
void CameraMobilePostProcessingController::PlayTeleportOutEffect(float duration) {
    Log::Info("PostProcessing: PlayTeleportOutEffect");
    StartBlink(0);
    const auto rise = [&](float PostEffects::* amount, float to) {
        _blinkEffectSequence.Insert(0, AnimateEffect(postProcessingForeground, amount, to, duration, Ease::InExpo));
    };
    rise(&PostEffects::lensDistortion, 1);
    rise(&PostEffects::saturation, -1);
    rise(&PostEffects::blurAmount, BLINK_BLUR);
}

// Sets the full blink at once, whether or not a teleport out came before. With a duration of 1
// second, blur clears after 0.6, distortion after 1 and colour after 1.6 seconds; the sequence
// completes with the slowest, and only then are the effects switched off.
void CameraMobilePostProcessingController::PlayTeleportInEffect(float duration) {
    Log::Info("PostProcessing: PlayTeleportInEffect");
    StartBlink(1);
    const auto recover = [&](float PostEffects::* amount, float seconds) {
        _blinkEffectSequence.Insert(0, AnimateEffect(postProcessingForeground, amount, 0, seconds, Ease::OutExpo));
    };
    recover(&PostEffects::lensDistortion, duration);
    recover(&PostEffects::saturation, duration * COLOR_RECOVERY);
    recover(&PostEffects::blurAmount, duration * BLUR_RECOVERY);
    _blinkEffectSequence.OnComplete([this] { SwitchBlinkEffects(false); });
}

void CameraMobilePostProcessingController::StartBlink(float strength) {
    postProcessingForeground->lensDistortion = strength;
    postProcessingForeground->saturation = -strength;
    postProcessingForeground->blurAmount = BLINK_BLUR * strength;
    postProcessingForeground->SetEnabled(true);
    SwitchBlinkEffects(true);
    // The old sequence writes the same fields, so it has to be stopped before new tweens are
    // added.
    _blinkEffectSequence.Kill();
    _blinkEffectSequence = NewSequence();
}

// Touches only the switches. The amounts must be set separately, as StartBlink does before it
// calls this.
void CameraMobilePostProcessingController::SwitchBlinkEffects(bool on) {
    postProcessingForeground->distortionOn = on;
    postProcessingForeground->imageFilteringOn = on;
    postProcessingForeground->blurOn = on;
}

// The pointer to member lets one method animate any float of either layer. Both lambdas capture by
// value because the tween runs on after this call has returned.
Tween CameraMobilePostProcessingController::AnimateEffect(Ref<PostEffects> effects, float PostEffects::* amount,
                                                          float to, float duration, Ease ease) {
    const auto get = [effects, amount] { return (*effects).*amount; };
    const auto set = [effects, amount](float value) { (*effects).*amount = value; };
    return AnimateCurrent(get, to, duration, set).SetEase(ease);
}

}  // namespace Velquor
