/*
 * Follows a speech controller's playback events and lights the word being spoken inside a text
 * field. A start event decides whether the utterance concerns this field and stores its text. Each
 * word event then turns the voice's index into a position in the shown text and animates that
 * range. The finish event, or a timer for some voices, puts the whole text back to its plain look.
 * `_isPlaying` ties the three together: word and finish events do nothing unless a start was
 * accepted first.
 */
#include "ui/conversation/response/SpeechTextVisualizerUI.h"

#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {
namespace {

constexpr float LIT_SECONDS_PER_SPOKEN_MS = 3.f / 1000;
constexpr float MIN_LIT_SECONDS = 0.05f;

/// Where a character of the spoken text stands in the shown one, which may hold more, such as the blanks of a gap.
int ShownIndex(std::u16string_view shown, std::u16string_view spoken, int spokenIndex) {
    int matched = 0;
    for (int index = 0; index < std::ssize(shown) && matched < std::ssize(spoken); ++index) {
        if (shown[index] == spoken[matched] && matched++ == spokenIndex) return index;
    }
    return spokenIndex;
}

}  // namespace

VQ_REGISTER(SpeechTextVisualizerUI);

void SpeechTextVisualizerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, textUI);
    VQ_FIELDS(fields, speechController, highlightTextColor, onlyHighlightIfTextFieldMatches);
}

void SpeechTextVisualizerUI::Created() {
    _textAnimationHelper.emplace(textUI, textUI->GetColor(), highlightTextColor);
    // The helper has to exist before any event is handled, as the word and finish handlers use it
    // unchecked.
    if (speechController) InitializeWithController(speechController);
}

void SpeechTextVisualizerUI::Disabled() {
    // The end of the utterance may be missed, which would leave its word lit.
    _isPlaying = false;
    _unhighlightTimer.Kill();
    _textAnimationHelper->Dispose();
}

void SpeechTextVisualizerUI::InitializeWithController(Ref<SpeechSynthesisController> controller) {
    if (speechController) {
        StopListening(speechController->OnSpeechPlaybackStarted);
        StopListening(speechController->OnSpeechSpeakWord);
        StopListening(speechController->OnSpeechPlaybackFinished);
    }
    speechController = controller;
    Listen(controller->OnSpeechPlaybackStarted, &SpeechTextVisualizerUI::HandleSpeechPlaybackStarted);
    Listen(controller->OnSpeechSpeakWord, &SpeechTextVisualizerUI::HandleSpeechSpeakWord);
    Listen(controller->OnSpeechPlaybackFinished, &SpeechTextVisualizerUI::HandleSpeechPlaybackFinished);
}

void SpeechTextVisualizerUI::InitializeTextAnimator() {
    // The helper is made in `Created`, so a call before that does nothing.
    if (_textAnimationHelper) _textAnimationHelper->InitializeTextAnimator();
}

void SpeechTextVisualizerUI::HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info) {
    if (!IsRunning() || (onlyHighlightIfTextFieldMatches && info.TextField != textUI)) return;
    _isPlaying = true;
    _spokenText = Utf16::FromUtf8(info.Text);
    _unhighlightAfterDuration = info.VoiceProvider != VoiceProvider::Azure;
    InitializeTextAnimator();
}

void SpeechTextVisualizerUI::HandleSpeechSpeakWord(const WordSpeakInfo& info) {
    if (!_isPlaying || textUI->Text().empty()) return;
    // A timer left from the previous word would otherwise put out the one about to be lit.
    _unhighlightTimer.Kill();
    const int start = ShownIndex(Utf16::FromUtf8(textUI->PlainText()), _spokenText, info.StartIndex);
    // Both ends count UTF-16 units, hence the conversions from UTF-8; the word's length comes from
    // the spoken text, its start from the shown one.
    _textAnimationHelper->AnimateTextPartially(start, start + Utf16::Length(info.Text), true, HIGHLIGHT_SCALE);
    if (!_unhighlightAfterDuration) return;
    // A word of 200 ms stays lit for 0.6 s unless the next one comes sooner; one of 10 ms would
    // get 0.03 s and is raised to 0.05 s.
    const float seconds = std::max(MIN_LIT_SECONDS, static_cast<float>(info.DurationMs) * LIT_SECONDS_PER_SPOKEN_MS);
    _unhighlightTimer = After(seconds, [this] { _textAnimationHelper->AnimateText(false, 1); }).UseUnscaledTime();
}

void SpeechTextVisualizerUI::HandleSpeechPlaybackFinished() {
    if (!std::exchange(_isPlaying, false)) return;
    _unhighlightTimer.Kill();
    _textAnimationHelper->AnimateText(false, 1);
}

}  // namespace Velquor
