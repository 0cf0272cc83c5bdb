/*
 * Reveals a spoken line word by word, driven by the controller's static speaking events. StartLine
 * sets the full text with nothing visible, RevealWord moves the visible limit forward, and
 * FinishLine shows whatever is left. A skip shows the rest early and clears the revealing flag, so
 * that later word events of that line are ignored.
 */
#include "onboarding/intro/screens/IntroSpeechBubbleUI.h"

#include "app/GameManager.h"
#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "onboarding/intro/IntroController.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/util/TextUtils.h"

namespace Velquor {
namespace {

constexpr float FADE_SECONDS = 0.15f;
constexpr float DROP_SECONDS = 0.3f;
constexpr float DROP_HEIGHT = 30;

}  // namespace

VQ_REGISTER(IntroSpeechBubbleUI);

void IntroSpeechBubbleUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, introController, speechText);
}

void IntroSpeechBubbleUI::Created() {
    IntroPanelUI::Created();
    _textLocalizationFixer = speechText->Find<TextLocalizationFixer>();
    if (!_textLocalizationFixer) throw std::runtime_error("IntroSpeechBubbleUI could not find required components");
    // The lines quote the name that the learner typed.
    speechText->SetMarkup(false);

    Listen(IntroController::OnRobotStartSpeaking, &IntroSpeechBubbleUI::StartLine);
    Listen(IntroController::OnRobotSpeakWord, &IntroSpeechBubbleUI::RevealWord);
    Listen(IntroController::OnRobotFinishSpeaking, &IntroSpeechBubbleUI::FinishLine);
    Listen(IntroController::OnSkipTextReveal, &IntroSpeechBubbleUI::SkipReveal);
    Listen(IntroController::OnRobotTeleportOut, &IntroSpeechBubbleUI::Hide);
}

void IntroSpeechBubbleUI::StartLine(const std::string& text) {
    // A new animator ends what still moves of the previous line.
    _textAnimator.emplace(speechText);
    _textLocalizationFixer->SetText(text);
    _currentLanguageCode = GameManager::Instance->LocalizationManager->GetCurrentOriginLanguageCode();
    // The whole text is set at once and hidden by the character limit, so RevealWord can look up
    // what follows a word.
    speechText->SetMaxVisibleCharacters(0);
    _revealedUntilIndex = 0;
    _isRevealing = true;
    Show();
}

void IntroSpeechBubbleUI::RevealWord(const WordSpeakInfo& word) {
    if (!_isRevealing) return;
    // In "Hello. You", the word "Hello" at index 0 gives end 5. If the language counts the full
    // stop there as a delimiter, 6 characters are shown, and the mark does not wait for the next
    // word. Positions are counted with the Utf16 helpers, not in std::string bytes.
    const int end = word.StartIndex + Utf16::Length(word.Text);
    const std::string next = Utf16::Substring(speechText->Text(), end, 1);
    const bool endsSentence = !next.empty() && TextUtils::IsSentenceDelimiter(_currentLanguageCode, next);
    RevealUpTo(endsSentence ? end + 1 : end);
}

void IntroSpeechBubbleUI::SkipReveal() {
    if (std::exchange(_isRevealing, false)) RevealUpTo(LineLength());
}

void IntroSpeechBubbleUI::RevealUpTo(int end) {
    speechText->SetMaxVisibleCharacters(end);
    // Starts where the last reveal stopped, so a character that has dropped in does not do so
    // again.
    for (int index = _revealedUntilIndex; index < end; ++index) {
        if (_textAnimator->IsVisible(index)) DropIn(index);
    }
    _revealedUntilIndex = end;
}

void IntroSpeechBubbleUI::DropIn(int index) {
    // The final colour and offset are read before the effect is changed, as the animations must
    // return to them.
    const Color color = speechText->ColorOf(index);
    CharacterEffect& effect = speechText->EffectOf(index);
    const Vec2 offset = effect.offset;
    effect.color = color;
    effect.color->a = 0;
    effect.offset.y += DROP_HEIGHT;
    _textAnimator->AnimateColor(index, color, FADE_SECONDS);
    _textAnimator->AnimateOffset(index, offset, DROP_SECONDS).SetEase(Ease::OutCubic);
}

// Shows the rest without the drop-in, in case the word events did not reach the end.
void IntroSpeechBubbleUI::FinishLine() {
    speechText->SetMaxVisibleCharacters(LineLength());
    _isRevealing = false;
}

int IntroSpeechBubbleUI::LineLength() const {
    return Utf16::Length(speechText->Text());
}

}  // namespace Velquor
