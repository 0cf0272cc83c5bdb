#pragma once

#include <functional>

#include "engine/Engine.h"

namespace VelquorShared {
struct TextWithTokenInfoGameDto;
}

namespace Velquor {

class ConversationButtonAnimationUI;
class ReadTextConversationButtonUI;
class TextInteractionManager;
class TranslateStateUI;
class TranslateTextConversationButtonUI;

/// What the reply and a suggestion share: a text that can be translated, read aloud and explored, and its two buttons.
class StudyTextPanelUI : public Component {
protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// `betweenButtons` runs once the translate button has begun to come in, before the read-aloud button does.
    void AnimateContextButtonsIn(const std::function<void()>& betweenButtons = {}) const;
    void AnimateContextButtonsOut() const;
    void SetContextButtonsShown(bool shown) const;

    void SetTokenInfo(const VelquorShared::TextWithTokenInfoGameDto& tokenInfo) const;
    bool HasSelection() const;
    void ClearSelection() const;

    Ref<TranslateTextConversationButtonUI> translateButtonUI;
    Ref<ReadTextConversationButtonUI> readTextButtonUI;

private:
    virtual void ReportTranslation(bool active) const = 0;

    Ref<TranslateStateUI> translateStateUI;
    Ref<ConversationButtonAnimationUI> translateButtonAnimationUI;
    Ref<ConversationButtonAnimationUI> readTextButtonAnimationUI;
    /// None for the reply in a headset, where words are looked up by pointing.
    Ref<TextInteractionManager> textInteractionManager;
};

}  // namespace Velquor
