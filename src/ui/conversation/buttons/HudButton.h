#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class ConversationController;

/// A button below a conversation that gets out of the way when a recording starts, and pops up again later.
class HudButton : public Component {
protected:
    static constexpr float SHOW_DELAY = 0.25f;
    static constexpr float DURATION = 0.2f;

    void Describe(Fields& fields) override;
    void Created() override;

    /// For a button that is there whenever the learner is not recording. It starts shown.
    void ShowBetweenRecordings();
    void Show();
    void Hide();
    /// Like `Hide`, but the button keeps its interactable look while it goes.
    void Withdraw();
    virtual void AnimateIn();
    virtual void AnimateOut();
    void Fade(float alpha, float delay);

    Ref<ButtonUI> button;
    Ref<CanvasGroup> alphaGroup;

    Ref<ConversationController> _conversation;
    bool _isClickable = false;

private:
    virtual void HandleClick() = 0;
    /// The learner may speak, or may do so again.
    virtual void HandleIdle() { Show(); }

    void SetClickable(bool clickable);

    Tween _fade;
    Tween _scale;
    bool _isShown = false;
};

}  // namespace Velquor
