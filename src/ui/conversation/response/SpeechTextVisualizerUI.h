#pragma once

#include "speech/synthesis/SpeechEvents.h"
#include "ui/common/animation/TextAnimationHelper.h"

namespace Velquor {

class SpeechSynthesisController;

/// Lights up the word of a text that a voice is speaking. Bind it to a voice once, or call the three handlers by hand.
///
///   <SpeechTextVisualizerUI textUI="." highlightTextColor="spoken" onlyHighlightIfTextFieldMatches="true"/>
class SpeechTextVisualizerUI : public Component {
public:
    static constexpr float HIGHLIGHT_SCALE = 1.085f;

    void InitializeWithController(Ref<SpeechSynthesisController> controller);
    /// Starts afresh, for a text that has changed.
    void InitializeTextAnimator();

    void HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info);
    void HandleSpeechSpeakWord(const WordSpeakInfo& info);
    void HandleSpeechPlaybackFinished();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;

    Ref<SpeechSynthesisController> speechController;
    Ref<TextField> textUI;
    Color highlightTextColor = Color::White();
    /// Follows only the utterances that name `textUI` as their field.
    bool onlyHighlightIfTextFieldMatches = false;

    std::optional<TextAnimationHelper> _textAnimationHelper;
    bool _isPlaying = false;
    std::u16string _spokenText;
    /// A backend voice pauses for long, so its words go out by themselves.
    bool _unhighlightAfterDuration = false;
    Tween _unhighlightTimer;
};

}  // namespace Velquor
