#pragma once

#include "engine/Engine.h"
#include "records/session/Intro.h"

namespace Velquor {

/// The answers that a learner can give in the intro, in the order in which the screens list them. Of options with the
/// same value the first counts. The robot's lines are keys of the table "Tutorial".
class IntroConfiguration : public DataAsset {
public:
    struct InterestOption {
        static constexpr const char* LocalizationTable = "Profile";

        std::string interestKey;
        std::string localizedNameKey;
        /// A file on the static-asset server; empty for no picture.
        std::string emojiKey;

        void Describe(Fields& fields) { VQ_FIELDS(fields, interestKey, localizedNameKey, emojiKey); }
    };

    struct SkillSelfAssessmentOption {
        static constexpr const char* LocalizationTable = "Tutorial";

        SkillSelfAssessment skillLevel{};
        std::string localizedNameKey;
        std::string dialogueRestateGoalLocalizationKey;

        void Describe(Fields& fields) {
            VQ_FIELDS(fields, skillLevel, localizedNameKey, dialogueRestateGoalLocalizationKey);
        }
    };

    struct MotivationOption {
        static constexpr const char* LocalizationTable = "Profile";

        LearningMotivation motivation{};
        std::string localizedNameKey;
        std::string emojiKey;
        std::string dialogueConfirmMotivationLocalizationKey;
        std::string dialogueConfirmAmbitionLocalizationKey;

        void Describe(Fields& fields) {
            VQ_FIELDS(fields, motivation, localizedNameKey, emojiKey);
            VQ_FIELDS(fields, dialogueConfirmMotivationLocalizationKey, dialogueConfirmAmbitionLocalizationKey);
        }
    };

    struct AmbitionOption {
        static constexpr const char* LocalizationTable = "Profile";

        LearningAmbition ambition{};
        std::string localizedNameKey;
        std::string emojiKey;
        std::string graphKey;
        /// Shown under the graph, the same in every language.
        std::string formulaText;

        void Describe(Fields& fields) {
            VQ_FIELDS(fields, ambition, localizedNameKey, emojiKey, graphKey, formulaText);
        }
    };

    const std::vector<InterestOption>& GetInterestOptions() const { return interestOptions; }
    const std::vector<SkillSelfAssessmentOption>& GetSkillSelfAssessmentOptions() const {
        return skillSelfAssessmentOptions;
    }
    const std::vector<MotivationOption>& GetMotivationOptions() const { return motivationOptions; }
    const std::vector<AmbitionOption>& GetAmbitionOptions() const { return ambitionOptions; }

    std::optional<InterestOption> GetInterestOption(std::string_view interestKey) const;
    std::optional<SkillSelfAssessmentOption> GetSkillSelfAssessmentOption(SkillSelfAssessment skillLevel) const;
    std::optional<MotivationOption> GetMotivationOption(LearningMotivation motivation) const;
    std::optional<AmbitionOption> GetAmbitionOption(LearningAmbition ambition) const;

    /// Both give the key itself for an unknown interest.
    std::string GetInterestLocalizedNameKey(const std::string& interestKey) const;
    std::string GetInterestLocalizedName(const std::string& interestKey) const;

    /// An option without a line of its own borrows that of `Beginner`, or of `Personal`.
    std::string GetDialogueRestateGoalLocalizationKey(SkillSelfAssessment skillLevel) const;
    std::string GetDialogueConfirmMotivationLocalizationKey(LearningMotivation motivation) const;
    std::string GetDialogueConfirmAmbitionLocalizationKey(LearningMotivation motivation) const;

private:
    void Describe(Fields& fields) override;

    std::vector<InterestOption> interestOptions;
    std::vector<SkillSelfAssessmentOption> skillSelfAssessmentOptions;
    std::vector<MotivationOption> motivationOptions;
    std::vector<AmbitionOption> ambitionOptions;
};

}  // namespace Velquor
