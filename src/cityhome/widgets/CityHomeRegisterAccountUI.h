#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;

/// Invites an anonymous learner to sign up.
class CityHomeRegisterAccountUI : public Component {
public:
    static inline Event<> OnRegisterClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateVisibility(); }

    void UpdateVisibility();

    Ref<Object> wrapper;
    Ref<ButtonUI> registerButton;
};

}  // namespace Velquor
