/*
 * Tweens each visible character of a text field to a colour and scale, lit or default. The
 * animator is made on first use and kept, so a changed text needs InitializeTextAnimator again.
 * Both public animation calls go through EnsureAnimator first, then hand their range to
 * AnimateRange.
 */
#include "ui/common/animation/TextAnimationHelper.h"

#include "engine/text/TextAnimator.h"

namespace Velquor {
namespace {

constexpr float CHARACTER_SECONDS = 0.15f;

}  // namespace

TextAnimationHelper::TextAnimationHelper(Ref<TextField> textUI, Color defaultTextColor, Color highlightTextColor)
    : _textUI(textUI), _defaultTextColor(defaultTextColor), _highlightTextColor(highlightTextColor) {}

// Defined here because the unique_ptr needs the complete TextAnimator to delete it, and the header
// only declares that type.
TextAnimationHelper::~TextAnimationHelper() = default;

void TextAnimationHelper::InitializeTextAnimator() {
    // Both early returns come before Dispose, so a refused call leaves an existing animator in
    // place.
    if (!_textUI || !_textUI->Self()->IsActive())
        return Log::Warning("TextAnimationHelper: Text UI is null or inactive");
    if (_textUI->Text().empty())
        return Log::Warning("TextAnimationHelper: Text content is empty — skipping animator initialization");
    _textUI->Rebuild();
    // Without this, make_unique would build the new animator while the old one still exists.
    Dispose();
    _textAnimator = std::make_unique<TextAnimator>(_textUI);
}

void TextAnimationHelper::Dispose() {
    _textAnimator.reset();
}

void TextAnimationHelper::AnimateText(bool highlight, float highlightTargetScale) {
    if (EnsureAnimator() && _textUI->CharacterCount() > 0)
        AnimateRange(0, _textUI->CharacterCount(), highlight, highlightTargetScale);
}

void TextAnimationHelper::AnimateTextPartially(int startIndex, int endIndex, bool highlight,
                                               float highlightTargetScale) {
    if (!EnsureAnimator()) return Log::Error("TextAnimationHelper: TextAnimator is null");
    // The text may have been emptied since the animator was made.
    if (_textUI->CharacterCount() == 0) return Log::Error("TextAnimationHelper: TextInfo is null");
    AnimateRange(startIndex, endIndex, highlight, highlightTargetScale);
}

void TextAnimationHelper::AnimateRange(int startIndex, int endIndex, bool highlight, float highlightTargetScale) {
    const int count = _textUI->CharacterCount();
    // Walks the whole text, not just the range, so that an earlier highlight fades elsewhere. With
    // five characters and the range 1 to 3, characters 1 and 2 light up and 0, 3 and 4 go back to
    // scale 1. Indexes beyond the text match nothing.
    for (int index = 0; index < count; ++index) {
        const bool isLit = highlight && index >= startIndex && index < endIndex;
        AnimateChar(index, isLit ? _highlightTextColor : _defaultTextColor, isLit ? highlightTargetScale : 1);
    }
}

bool TextAnimationHelper::EnsureAnimator() {
    // An animator must not outlive its field; with the field gone, initialization only warns and
    // the result is false.
    if (!_textUI) Dispose();
    if (!IsInitialized()) InitializeTextAnimator();
    return IsInitialized();
}

void TextAnimationHelper::AnimateChar(int charIndex, Color targetColor, float targetScale) {
    if (!_textAnimator->IsVisible(charIndex)) return;
    _textAnimator->AnimateColor(charIndex, targetColor, CHARACTER_SECONDS);
    _textAnimator->AnimateScale(charIndex, targetScale, CHARACTER_SECONDS);
}

}  // namespace Velquor
