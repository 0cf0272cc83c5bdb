#pragma once

#include "progression/summary/SummaryBlockUI.h"
#include "records/session/Session.h"

namespace Velquor {

class ButtonUI;
class TextField;

/// The ways out of the summary, and the way to its transcript. The intro has a set of its own.
class SessionSummaryButtonsUI : public SummaryBlockUI {
public:
    /// With the uuid of the finished session.
    static inline Event<std::string> OnReviewTranscriptButtonClicked;

    Event<> OnHomeButtonClicked;
    Event<> OnRestartLevelButtonClicked;
    Event<> OnContinueIntroButtonClicked;

    void Initialize(const SessionGameDto& session);
    void AnimateIn() { FadeIn(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    std::string_view MissingFadeUiText() const override { return " cannot find required components"; }

    Ref<ButtonUI> buttonHome;
    Ref<ButtonUI> buttonRestartLevel;
    Ref<TextField> buttonRestartLevelText;
    Ref<ButtonUI> buttonReviewTranscript;
    Ref<ButtonUI> buttonContinueIntro;
    Ref<ButtonUI> buttonReviewTranscriptIntro;
    Ref<Object> containerDefault;
    Ref<Object> containerIntro;
    SessionGameDto _sessionDto;
};

}  // namespace Velquor
