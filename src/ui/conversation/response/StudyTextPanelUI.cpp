/*
 * Wires a translate button, a read-aloud button and a translation view into one panel for its
 * subclasses. The translate button's event is the single path by which the view changes: it drives
 * the cross-fade and is then passed to the subclass through `ReportTranslation`. Reading aloud
 * goes the same way, by switching the button off rather than touching the view. The remaining
 * methods animate the two buttons as a pair and forward word selection to an optional manager.
 */
#include "ui/conversation/response/StudyTextPanelUI.h"

#include "ui/conversation/buttons/ConversationButtonAnimationUI.h"
#include "ui/conversation/response/ReadTextConversationButtonUI.h"
#include "ui/conversation/response/TranslateStateUI.h"
#include "ui/conversation/response/TranslateTextConversationButtonUI.h"
#include "ui/transcript/explorer/TextInteractionManager.h"

namespace Velquor {

void StudyTextPanelUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, translateStateUI, translateButtonUI, translateButtonAnimationUI, readTextButtonUI,
                readTextButtonAnimationUI);
    VQ_FIELDS(fields, textInteractionManager);
}

void StudyTextPanelUI::Created() {
    Listen(translateButtonUI->OnTranslationActiveChanged, [this](bool active) {
        translateStateUI->SetTranslationActive(active, false);
        ReportTranslation(active);
    });
    // What is read aloud should be what is on the screen.
    Listen(readTextButtonUI->OnReadTextTriggered, [this] {
        // Switching the button off raises `OnTranslationActiveChanged(false)`, so the listener
        // above fades the original text back in and reports it. Calling `translateStateUI`
        // directly would leave the button looking active.
        if (translateStateUI->IsTranslationActive()) translateButtonUI->SetActive(false);
    });
}

void StudyTextPanelUI::AnimateContextButtonsIn(const std::function<void()>& betweenButtons) const {
    translateButtonAnimationUI->AnimateIn();
    // The default argument is an empty function, and calling one would throw.
    if (betweenButtons) betweenButtons();
    readTextButtonAnimationUI->AnimateIn();
    translateButtonUI->HideHover();
    readTextButtonUI->HideHover();
}

void StudyTextPanelUI::AnimateContextButtonsOut() const {
    translateButtonAnimationUI->AnimateOut();
    readTextButtonAnimationUI->AnimateOut();
}

void StudyTextPanelUI::SetContextButtonsShown(bool shown) const {
    for (const auto& animation : {translateButtonAnimationUI, readTextButtonAnimationUI}) {
        shown ? animation->ShowInstant() : animation->HideInstant();
    }
}

void StudyTextPanelUI::SetTokenInfo(const TextWithTokenInfoGameDto& tokenInfo) const {
    if (textInteractionManager) textInteractionManager->Initialize(tokenInfo);
}

bool StudyTextPanelUI::HasSelection() const {
    // Without a manager nothing can be selected, so this yields false; `ClearSelection` relies on
    // that as its null check.
    return textInteractionManager && textInteractionManager->HasSelection();
}

void StudyTextPanelUI::ClearSelection() const {
    if (HasSelection()) textInteractionManager->ClearSelection();
}

}  // namespace Velquor
