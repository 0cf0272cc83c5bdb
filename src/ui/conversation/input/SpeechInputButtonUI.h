#pragma once

#include "engine/Engine.h"
#include "records/speech/SpeechToText.h"

namespace Velquor {

class Image;
class PulsatingHintEffect;
class SpeechInputButtonContentUI;

/// The look of the talk button, on the object of its `ButtonUI`.
class SpeechInputButtonUI : public Component {
public:
    VQ_MEMBER_ENUM(SpeechInputState, Default, Speaking, SpeakingLocked, Loading, Recognized, NotRecognized);

    static inline Event<SpeechInputState> OnSpeechInputStateChanged;

    /// In the last three states the button cannot be pressed.
    void SetState(SpeechInputState state);
    /// Tints the button by what the next recording is for.
    void SetSpeechType(SpeechToTextType type);

private:
    void Describe(Fields& fields) override;

    void ShowState(SpeechInputState state);

    Ref<SpeechInputButtonContentUI> defaultContentUI;
    Ref<SpeechInputButtonContentUI> lockedActiveContentUI;
    Ref<Image> background;
    Ref<Object> iconRecognized;
    Ref<Object> iconNotRecognized;
    Ref<Object> loadingSpinner;
    Ref<PulsatingHintEffect> pulsatingEffect;
    Color colorSpeakInConversation;
    Color colorGetCustomSuggestion;
};

}  // namespace Velquor
