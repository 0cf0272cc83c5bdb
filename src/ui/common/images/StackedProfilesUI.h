#pragma once

#include "engine/Engine.h"
#include "records/city/Level.h"

namespace Velquor {

class ProfileSmallUI;
class TextLocalizationFixer;

/// A few overlapping pictures of players, and the number of those left out.
class StackedProfilesUI : public Component {
public:
    void Initialize(const std::vector<LevelGameDto::RecentPlayerInfo>& playerInfos);
    void ClearProfiles();

private:
    void Describe(Fields& fields) override;

    Ref<ProfileSmallUI> profileItemTemplate;
    Ref<TextLocalizationFixer> moreProfilesText;
    Ref<Object> profileContainer;
    float profileSpacing = 12;
};

}  // namespace Velquor
