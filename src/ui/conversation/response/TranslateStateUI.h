#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;
class TranslateTextButtonUI;

/// Cross-fades between a text and its translation. Template: reading/TranslatableText.
class TranslateStateUI : public Component {
public:
    /// For each half of the cross-fade.
    static constexpr float TRANSLATION_FADE_TIME = 0.25f;

    void SetTranslationActive(bool translationActive, bool instant);
    bool IsTranslationActive() const { return _isTranslationActive; }

private:
    void Describe(Fields& fields) override;

    Ref<Object> textContainer;
    Ref<CanvasGroup> textCanvasGroup;
    Ref<TextField> text;
    Ref<Object> translationContainer;
    Ref<CanvasGroup> translationCanvasGroup;
    Ref<TextField> translatedText;
    /// These three come and go with the translation, without a fade.
    Ref<Object> translatedPanel;
    Ref<Object> translationBackgroundPanel;
    Ref<Object> translationIndicator;
    /// The button that switches this; it tells its host, which calls `SetTranslationActive`.
    Ref<TranslateTextButtonUI> translateButtonUI;
    /// Shown while the target language is the interface's.
    Ref<Object> warningSameLanguageText;

    bool _isTranslationActive = false;
    Sequence _translationAnimationSequence;
};

}  // namespace Velquor
