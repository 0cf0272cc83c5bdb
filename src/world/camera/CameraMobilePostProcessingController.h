#pragma once

#include "engine/Engine.h"

namespace Velquor {

class PostEffects;

/// Sets the blur behind and the bloom over the phone's picture for each state of the app, and plays the teleport blink.
class CameraMobilePostProcessingController : public Component {
public:
    static constexpr float SESSION_MAIN_BLUR_STRENGTH = 0.23f;
    static constexpr float SESSION_MAIN_BLOOM_STRENGTH = 0.15f;
    static constexpr float SPACE_BLOOM_STRENGTH = 0.25f;

    static inline Ref<CameraMobilePostProcessingController> Current;

    /// Leaves the picture grey, blurred and distorted until `PlayTeleportInEffect` has cleared it.
    void PlayTeleportOutEffect(float duration);
    void PlayTeleportInEffect(float duration);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ConfigureAndEnableForSpace();
    void ConfigureAndEnableForCityHome();
    /// A blur of 0 is switched off.
    void SetMainBlur(float amount);
    void FadeMainBlurIn(float amount, float duration);
    void FadeMainBlurOut();
    void EnableBoth(float bloom = SESSION_MAIN_BLOOM_STRENGTH);
    void HandleFocusRecognizedSpeechChanged(bool isFocused);

    /// `strength` is 0 for a clear picture and 1 for the height of the blink.
    void StartBlink(float strength);
    void SwitchBlinkEffects(bool on);
    Tween AnimateEffect(Ref<PostEffects> effects, float PostEffects::* amount, float to, float duration, Ease ease);

    Ref<PostEffects> postProcessingMain;
    Ref<PostEffects> postProcessingForeground;

    Sequence _blinkEffectSequence;
};

}  // namespace Velquor
