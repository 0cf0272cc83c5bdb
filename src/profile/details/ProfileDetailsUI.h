/*
 * Declares the component that presents one player's public details: who it is, a header picture, a
 * follow button and a set of language statistics. A request to open brings a screen position and a
 * profile id, and the id is what the asynchronous part works from. The remaining methods are plain
 * calls that take records, a city key or counts and return nothing.
 */
#pragma once

#include "engine/Engine.h"
#include "records/profile/Friends.h"

namespace Velquor {

// Forward declarations are enough here because the class holds these types only through Ref
// members. Code that uses a member needs the complete type.
class BuildConfig;
class ButtonUI;
class CityDataContainer;
class FlyInUI;
class FollowProfileButtonUI;
class Image;
class LabelWithShadowUI;
class LoadingContentUI;
class PlayerProfileImage;
class PopupUI;
class ProfileDetailsLanguageStatsUI;
class ScrollView;
class TextField;

/// A learner's public profile. It flies in from the league row or the friend that was clicked.
class ProfileDetailsUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleOpenProfileDetails(Vec2 origin, const std::string& profileUuid);
    void HandleProfilePictureUpdated();
    void Show(Vec2 origin);
    void Hide();

    // The id is taken by value: a coroutine can outlive its caller's string, and a reference could
    // dangle after the first suspension.
    Task<> Initialize(std::string profileUuid);
    void ShowPlayer(const ProfileDetailsPublicDto& details, bool isSelf);
    void LoadAndSetCityIllustration(const std::string& cityKey);
    void FitHeights(int languageCount, bool isSelf);
    void InitializeLanguageStats(const std::vector<ProfileDetailsPublicDto::LanguageProgressInfo>& infos);

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<LoadingContentUI> loadingContentInnerUI;
    Ref<CityDataContainer> cityDataContainer;
    Ref<BuildConfig> buildConfig;
    Ref<Object> contentWrapper;
    Ref<Object> scrollViewWrapper;
    Ref<Object> scrollContentWrapper;
    Ref<ScrollView> scrollRect;
    Ref<Object> scrollBar;
    Ref<FlyInUI> flyInUI;
    Ref<PlayerProfileImage> profileImage;
    Ref<LabelWithShadowUI> totalMissionLevel;
    Ref<TextField> playerNameText;
    Ref<Object> followProfileButtonWrapper;
    Ref<FollowProfileButtonUI> followProfileButtonUI;
    Ref<Image> headerImage;
    Ref<Image> headerLoadingImage;
    Ref<Object> languageStatsContainer;
    Ref<ProfileDetailsLanguageStatsUI> languageStatsItemTemplate;

    Ref<PopupUI> _popupUI;
    /// The profile last asked for, and when. Empty while there is none that could be shown again.
    std::string _profileUuid;
    double _lastShownTime = 0;
    int _latestLoad = 0;
    Tween _heightAnimationSequence;
};

}  // namespace Velquor
