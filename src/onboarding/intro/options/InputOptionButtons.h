/*
 * Ties the shared option button to four kinds of value, so that a list fills a button with
 * `Initialize`, gets it back with its own type from the click event, and reads the answer from its
 * getter.
 */
#pragma once

// The buttons of the intro's four lists. Their templates are in intro/options/.

#include "onboarding/intro/IntroConfiguration.h"
#include "onboarding/intro/options/IntroOptionButtonUI.h"

namespace Velquor {

// Each class here passes itself as the first argument; the cast in `OptionButtonUI` is only valid
// because of that.
class InputLanguageSkillButtonUI : public OptionButtonUI<InputLanguageSkillButtonUI, SkillSelfAssessment> {
public:
    SkillSelfAssessment GetSkillSelfAssessment() const { return _value; }

private:
    // Makes `Describe` treat the icon as optional.
    bool HasIcon() const override { return false; }
};

class InputInterestButtonUI : public OptionButtonUI<InputInterestButtonUI, IntroConfiguration::InterestOption> {
public:
    // Refers into the button, so copy it if it must outlive the button.
    const IntroConfiguration::InterestOption& GetInterest() const { return _value; }
};

class InputLanguageMotivationButtonUI : public OptionButtonUI<InputLanguageMotivationButtonUI, LearningMotivation> {
public:
    LearningMotivation GetMotivation() const { return _value; }
};

class InputLanguageAmbitionButtonUI : public OptionButtonUI<InputLanguageAmbitionButtonUI, LearningAmbition> {
public:
    LearningAmbition GetAmbition() const { return _value; }
};

}  // namespace Velquor
