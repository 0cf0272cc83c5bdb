/*
 * Connects question steps to their screens through pairs of static events, one to show the screen
 * and one to carry the answer back. BeginStep calls Ask, which listens for the answer and then
 * raises the show event. The screen calls the static confirm function, and the first answer goes
 * to Accept, which ends the step. Since the events are static, a screen needs no reference to a
 * step, and others can listen for the same answers.
 */
#pragma once

// The steps that ask a question. A step and its screen know each other only through the step's two static events.

#include "onboarding/intro/IntroConfiguration.h"
#include "onboarding/intro/steps/BaseIntroStep.h"

namespace Velquor {

/// Shows a screen and takes one answer from it. Clicks elsewhere do nothing.
template <class Answer>
class InputIntroStep : public BaseIntroStep {
public:
    using BaseIntroStep::BaseIntroStep;

protected:
    // Listens before it raises, so an answer given while the show event is still being handled is
    // not lost.
    void Ask(Event<>& show, Event<Answer>& confirm) {
        _answerSubscription = Listen(confirm, [this](const Answer& answer) {
            // Ended before Accept, which may wait for some frames, so a second confirmation in
            // that time cannot end the step twice.
            _answerSubscription.End();
            Accept(answer);
        });
        show.Raise();
    }

private:
    /// Passes the answer on and ends the step.
    virtual Task<> Accept(Answer answer) = 0;

    // Held from Ask until the first answer.
    Subscription _answerSubscription;
};

class InputNameIntroStep : public InputIntroStep<std::string> {
public:
    static inline Event<> OnShowInputName;
    static inline Event<std::string> OnConfirmInputName;

    using InputIntroStep::InputIntroStep;

    // Called by the screen. A name raised while no name step is asking reaches no Accept.
    static void ConfirmInputName(const std::string& name) { OnConfirmInputName.Raise(name); }
    void BeginStep() override { Ask(OnShowInputName, OnConfirmInputName); }

private:
    Task<> Accept(std::string name) override;
};

class InputLanguageSkillIntroStep : public InputIntroStep<SkillSelfAssessment> {
public:
    static inline Event<> OnShowInputLanguageSkill;
    static inline Event<SkillSelfAssessment> OnConfirmLanguageSkill;

    using InputIntroStep::InputIntroStep;

    static void ConfirmLanguageSkill(SkillSelfAssessment skill) { OnConfirmLanguageSkill.Raise(skill); }
    void BeginStep() override { Ask(OnShowInputLanguageSkill, OnConfirmLanguageSkill); }

private:
    Task<> Accept(SkillSelfAssessment skill) override;
};

// The answer is a list, so several interests can be sent in one confirmation.
class InputInterestsIntroStep : public InputIntroStep<std::vector<IntroConfiguration::InterestOption>> {
public:
    using Interests = std::vector<IntroConfiguration::InterestOption>;

    static inline Event<> OnShowInputInterests;
    static inline Event<Interests> OnConfirmInterests;

    using InputIntroStep::InputIntroStep;

    static void ConfirmInterests(const Interests& interests) { OnConfirmInterests.Raise(interests); }
    void BeginStep() override { Ask(OnShowInputInterests, OnConfirmInterests); }

private:
    Task<> Accept(Interests interests) override;
};

class InputLanguageMotivationIntroStep : public InputIntroStep<LearningMotivation> {
public:
    static inline Event<> OnShowInputLanguageMotivation;
    // The floating display listens to this event too, so the answer appears there as well as
    // reaching the step.
    static inline Event<LearningMotivation> OnConfirmLanguageMotivation;

    using InputIntroStep::InputIntroStep;

    static void ConfirmLanguageMotivation(LearningMotivation motivation) {
        OnConfirmLanguageMotivation.Raise(motivation);
    }
    void BeginStep() override { Ask(OnShowInputLanguageMotivation, OnConfirmLanguageMotivation); }

private:
    Task<> Accept(LearningMotivation motivation) override;
};

class InputLanguageAmbitionIntroStep : public InputIntroStep<LearningAmbition> {
public:
    static inline Event<> OnShowInputLanguageAmbition;
    static inline Event<LearningAmbition> OnConfirmLanguageAmbition;

    using InputIntroStep::InputIntroStep;

    static void ConfirmLanguageAmbition(LearningAmbition ambition) { OnConfirmLanguageAmbition.Raise(ambition); }
    void BeginStep() override { Ask(OnShowInputLanguageAmbition, OnConfirmLanguageAmbition); }

private:
    Task<> Accept(LearningAmbition ambition) override;
};

// False is an answer like true: it puts the permission off, and the step still ends.
class AskForNotificationPermissionStep : public InputIntroStep<bool> {
public:
    static inline Event<> OnShowRequestPermission;
    static inline Event<bool> OnRespondToRequest;

    using InputIntroStep::InputIntroStep;

    static void RespondToRequest(bool requested) { OnRespondToRequest.Raise(requested); }
    void BeginStep() override { Ask(OnShowRequestPermission, OnRespondToRequest); }

private:
    Task<> Accept(bool requested) override;
};

}  // namespace Velquor
