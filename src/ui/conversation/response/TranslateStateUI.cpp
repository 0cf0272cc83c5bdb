/*
 * Swaps a text and its translation by fading one container out and then the other in. One flag
 * holds the current side and one sequence holds the running fade, so a new switch replaces an
 * unfinished one.
 */
#include "ui/conversation/response/TranslateStateUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/conversation/response/TranslateTextButtonUI.h"

namespace Velquor {
namespace {

bool IsLearningOwnLanguage() {
    // The origin language is the one translations are made into, so equal settings mean the
    // translation has nothing to change.
    const Ref<PreferencesManager> preferences = GameManager::Instance->PreferencesManager;
    return preferences->GetSelectedTargetLanguage() == preferences->GetSelectedOriginLanguage();
}

}  // namespace

VQ_REGISTER(TranslateStateUI);

void TranslateStateUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, textContainer, textCanvasGroup, text, translationContainer, translationCanvasGroup,
                translatedText, translatedPanel, translationBackgroundPanel);
    VQ_FIELDS(fields, translationIndicator);
    VQ_REQUIRED(fields, translateButtonUI);
    VQ_FIELDS(fields, warningSameLanguageText);
    fields.SetMissingText("TranslateStateUI is missing required components");
}

void TranslateStateUI::SetTranslationActive(bool translationActive, bool instant) {
    // The flag starts out false, so a first call with false does nothing, and neither does
    // repeating the current state, even with `instant` set.
    if (std::exchange(_isTranslationActive, translationActive) == translationActive) return;
    // An unfinished fade still holds a callback that deactivates its leaving container, which may
    // be the one entering now.
    _translationAnimationSequence.Kill();

    for (const Ref<Object>& part : {translatedPanel, translationBackgroundPanel, translationIndicator}) {
        if (part) part->SetActive(translationActive);
    }
    // Decided afresh at each switch to the translation, since the languages may have changed;
    // switching back leaves it as it is.
    if (translationActive && warningSameLanguageText) warningSameLanguageText->SetActive(IsLearningOwnLanguage());

    const Ref<Object> leaving = translationActive ? textContainer : translationContainer;
    const Ref<Object> entering = translationActive ? translationContainer : textContainer;
    const Ref<CanvasGroup> leavingGroup = translationActive ? textCanvasGroup : translationCanvasGroup;
    const Ref<CanvasGroup> enteringGroup = translationActive ? translationCanvasGroup : textCanvasGroup;
    entering->SetActive(true);
    // The entering container is active from the start but invisible until the leaving one has
    // gone. The two halves run one after the other, 0.25 s each, so a full switch takes 0.5 s.
    enteringGroup->SetAlpha(0);
    _translationAnimationSequence =
        NewSequence()
            .Append(Animate(leavingGroup, Prop::Alpha, 0, TRANSLATION_FADE_TIME).SetEase(Ease::InCubic))
            .AppendCallback([leaving] { leaving->SetActive(false); })
            .Append(Animate(enteringGroup, Prop::Alpha, 1, TRANSLATION_FADE_TIME).SetEase(Ease::OutCubic));
    if (instant) _translationAnimationSequence.Complete();
}

}  // namespace Velquor
