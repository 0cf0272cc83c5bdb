#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class FadeUI;

// The three panels of the start screen. Each follows the events of `FirstStartState`.

class FirstStartLogoUI : public Component {
private:
    void Created() override;
};

class FirstStartButtonsUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> buttonGetStarted;
    Ref<ButtonUI> buttonLogin;
};

/// Stays up without a flicker from the first tap until the globe has its cities.
class FirstStartLoadingUI : public Component {
private:
    void Created() override;

    void Show();
    void Hide();
    void HideSoon();

    Ref<FadeUI> _fadeUI;
    Tween _fadeOutSequence;
};

}  // namespace Velquor
