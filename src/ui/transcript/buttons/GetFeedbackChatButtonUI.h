#pragma once

#include "ui/conversation/response/ContextButtonUI.h"

namespace Velquor {

/// Asks the coach about a learner's message. Its cell hides it once the message has feedback.
class GetFeedbackChatButtonUI : public ContextButtonUI {
public:
    VQ_MEMBER_ENUM(State, Idle, Loading, Active);

    Event<> OnButtonClicked;

    void SetState(State state);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Graphic> icon;
};

}  // namespace Velquor
