#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextAnimator;
class TextField;

/// Highlights the characters of a text by colour and scale. Whoever shows the text holds one. Indexes count UTF-16
/// code units.
class TextAnimationHelper {
public:
    TextAnimationHelper(Ref<TextField> textUI, Color defaultTextColor, Color highlightTextColor);
    ~TextAnimationHelper();

    /// Starts afresh, for a text that has changed. An inactive or empty field is only warned about.
    void InitializeTextAnimator();
    bool IsInitialized() const { return _textAnimator != nullptr; }
    /// Ends the tweens and takes the highlight off.
    void Dispose();

    void AnimateText(bool highlight, float highlightTargetScale);
    /// `endIndex` is not included. The characters outside the range return to their default look.
    void AnimateTextPartially(int startIndex, int endIndex, bool highlight, float highlightTargetScale);

private:
    bool EnsureAnimator();
    void AnimateRange(int startIndex, int endIndex, bool highlight, float highlightTargetScale);
    void AnimateChar(int charIndex, Color targetColor, float targetScale);

    Ref<TextField> _textUI;
    Color _defaultTextColor;
    Color _highlightTextColor;
    std::unique_ptr<TextAnimator> _textAnimator;
};

}  // namespace Velquor
