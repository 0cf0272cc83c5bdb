/*
 * Looks up the answers a learner can pick in the intro and the localization keys that belong to
 * them. The option lists are filled through `Describe`; the lookups scan them with `FindOption`,
 * and the robot's lines go through `LineOf`, which adds a fallback. Nothing here changes the lists
 * after that.
 */
#include "onboarding/intro/IntroConfiguration.h"

#include "services/localization/Localizor.h"

namespace Velquor {
namespace {

using Configuration = IntroConfiguration;

// Returns a copy of the matching option, or nothing when no option matches. `Member` and `Value`
// are separate types so that a `std::string` field can be compared with a `std::string_view`
// without building a string first.
template <class Option, class Member, class Value>
std::optional<Option> FindOption(const std::vector<Option>& options, Member Option::* member, const Value& value) {
    for (const Option& option : options) {
        if (option.*member == value) return option;
    }
    return std::nullopt;
}

// Picks the option's own line if it has one, else the fallback's. An option that is missing and
// one whose line is empty are treated alike: with an empty line for the chosen motivation and
// "a.b" for `Personal`, the result is "a.b". If the fallback option is missing too, the result is
// an empty string.
template <class Option>
std::string LineOf(const std::optional<Option>& option, const std::optional<Option>& fallback,
                   std::string Option::* line) {
    if (option && !((*option).*line).empty()) return (*option).*line;
    return fallback ? (*fallback).*line : "";
}

}  // namespace

VQ_REGISTER(IntroConfiguration);

void IntroConfiguration::Describe(Fields& fields) {
    VQ_FIELDS(fields, interestOptions, skillSelfAssessmentOptions, motivationOptions, ambitionOptions);
}

std::optional<Configuration::InterestOption> IntroConfiguration::GetInterestOption(std::string_view interestKey) const {
    return FindOption(interestOptions, &InterestOption::interestKey, interestKey);
}

std::optional<Configuration::SkillSelfAssessmentOption> IntroConfiguration::GetSkillSelfAssessmentOption(
    SkillSelfAssessment skillLevel) const {
    return FindOption(skillSelfAssessmentOptions, &SkillSelfAssessmentOption::skillLevel, skillLevel);
}

std::optional<Configuration::MotivationOption> IntroConfiguration::GetMotivationOption(
    LearningMotivation motivation) const {
    return FindOption(motivationOptions, &MotivationOption::motivation, motivation);
}

std::optional<Configuration::AmbitionOption> IntroConfiguration::GetAmbitionOption(LearningAmbition ambition) const {
    return FindOption(ambitionOptions, &AmbitionOption::ambition, ambition);
}

std::string IntroConfiguration::GetInterestLocalizedNameKey(const std::string& interestKey) const {
    const auto option = GetInterestOption(interestKey);
    // An option that exists but has no name key also yields the interest key, so the result is
    // empty only if the interest key is.
    return option && !option->localizedNameKey.empty() ? option->localizedNameKey : interestKey;
}

std::string IntroConfiguration::GetInterestLocalizedName(const std::string& interestKey) const {
    const auto option = GetInterestOption(interestKey);
    return option ? Localizor::Text(InterestOption::LocalizationTable, option->localizedNameKey) : interestKey;
}

std::string IntroConfiguration::GetDialogueRestateGoalLocalizationKey(SkillSelfAssessment skillLevel) const {
    return LineOf(GetSkillSelfAssessmentOption(skillLevel), GetSkillSelfAssessmentOption(SkillSelfAssessment::Beginner),
                  &SkillSelfAssessmentOption::dialogueRestateGoalLocalizationKey);
}

std::string IntroConfiguration::GetDialogueConfirmMotivationLocalizationKey(LearningMotivation motivation) const {
    return LineOf(GetMotivationOption(motivation), GetMotivationOption(LearningMotivation::Personal),
                  &MotivationOption::dialogueConfirmMotivationLocalizationKey);
}

// The line that confirms the ambition is chosen by motivation; the ambition picked has no part in
// it.
std::string IntroConfiguration::GetDialogueConfirmAmbitionLocalizationKey(LearningMotivation motivation) const {
    return LineOf(GetMotivationOption(motivation), GetMotivationOption(LearningMotivation::Personal),
                  &MotivationOption::dialogueConfirmAmbitionLocalizationKey);
}

}  // namespace Velquor
