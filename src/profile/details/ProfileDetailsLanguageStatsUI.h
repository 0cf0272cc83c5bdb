/*
 * A row component whose references are bound through `Describe` before `Initialize` fills them
 * from one progress record.
 */
#pragma once

#include "engine/Engine.h"
#include "records/profile/Friends.h"

namespace Velquor {

// Names are enough here because the class holds these types only through `Ref`; the .cpp includes
// the full ones.
class LabelWithShadowUI;
class LanguageFlagUI;
class LanguageFlagsContainer;
class RankIconUI;
class TextField;
class TextSizer;

/// How far a learner has come in one language.
class ProfileDetailsLanguageStatsUI : public Component {
public:
    void Initialize(const ProfileDetailsPublicDto::LanguageProgressInfo& languageStats);

private:
    void Describe(Fields& fields) override;
    void ShowFlag(const std::string& languageCode);

    Ref<LanguageFlagsContainer> languageFlagsContainer;
    Ref<LanguageFlagUI> languageFlagUI;
    Ref<RankIconUI> rankIconUI;
    // Optional, unlike the other references, so it can be null.
    Ref<LabelWithShadowUI> pointsTotalLabel;
    Ref<LabelWithShadowUI> timeSpokenLabel;
    Ref<LabelWithShadowUI> totalMissionLevelLabel;
    Ref<TextField> languageName;
    Ref<TextSizer> languageNameTextSizer;
    Ref<TextField> streakText;
    Ref<Object> streakWrapper;
};

}  // namespace Velquor
