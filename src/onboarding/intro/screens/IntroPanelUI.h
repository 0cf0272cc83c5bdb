#pragma once

#include "engine/Engine.h"
#include "engine/input/BackStack.h"

namespace Velquor {

class FadeUI;

/// A part of the intro's interface that starts hidden. Its object has a `Canvas` and a `FadeUI`. A question, which its
/// subclass says it is, waits for its answer: while it is up the back key closes nothing and opens nothing behind it.
class IntroPanelUI : public Component {
public:
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    explicit IntroPanelUI(bool isQuestion = false) : _isQuestion(isQuestion) {}

    void Created() override;

private:
    /// Runs before a hidden panel fades in. False keeps it hidden.
    virtual bool PrepareToShow() { return true; }

    const bool _isQuestion;
    Ref<FadeUI> _fadeUi;
    BackStack::Entry _backEntry;
};

}  // namespace Velquor
