#pragma once

#include "ui/conversation/response/ContextButtonUI.h"

namespace Velquor {

/// The read-aloud button of a message. It only shows the state that it is given.
class ReadChatCharacterMessageButtonUI : public ContextButtonUI {
public:
    VQ_MEMBER_ENUM(State, Idle, Loading, Playing);

    Event<> OnButtonClicked;

    void SetState(State state);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Graphic> iconPlay;
    Ref<Graphic> iconStop;
};

}  // namespace Velquor
