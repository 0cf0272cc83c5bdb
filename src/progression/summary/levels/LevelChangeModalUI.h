#pragma once

#include "engine/Engine.h"

namespace Velquor {

class PopupUI;
class SessionSummaryControllerUI;

/// A popup that asks about a change of the learner's level, and lets the summary go on with the first answer.
class LevelChangeModalUI : public Component {
public:
    void Show();
    void Hide();

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Both show the popup for a new question.
    void Ask();
    void AskWithFanfare();
    /// Closes the popup and resumes the summary. False when the question has its answer already.
    bool TakeAnswer();

    Ref<SessionSummaryControllerUI> sessionSummaryControllerUI;

private:
    Ref<PopupUI> _popupUI;
    bool _awaitsAnswer = false;
};

}  // namespace Velquor
