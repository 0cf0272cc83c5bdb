#pragma once

#include "engine/Engine.h"
#include "platform/InAppReview.h"
#include "platform/InviteLinks.h"
#include "records/feedback/AppFeedback.h"

namespace Velquor {

class AppRatingItemUI;
class ButtonUI;
class ImageFromUrlEnv;
class LoadingContentUI;
class PopupUI;
class PulsatingHintEffect;
class TextField;

/// Answers the backend's requests for feedback: a rating of the app, a store review, a survey, the roadmap, an
/// invitation of friends or the community's chat. After a rating the backend may chain another request, which takes
/// the rating's place.
class GiveFeedbackUI : public Component, public InviteLinkReceiver {
public:
    struct RequestFeedbackEventArgs {
        std::string FeedbackRequestUuid;
        VelquorShared::FeedbackRequestType FeedbackRequestType{};
        RequestFeedbackContext FeedbackContext;
    };

    VQ_MEMBER_ENUM(FeedbackMode, AppFeedback, StoreReview, Survey, Roadmap, InviteFriends, Discord);

    static constexpr float ModalHeightAppFeedback = 400;
    static constexpr float ModalHeightStoreReview = 570;
    static constexpr float ModalHeightSurvey = 570;
    static constexpr float ModalHeightRoadmap = 570;
    static constexpr float ModalHeightInviteFriends = 570;
    static constexpr float ModalHeightDiscord = 570;

    /// Raised by the screens that ask the backend for a pending request; every modal answers it.
    static inline Event<RequestFeedbackEventArgs> RequestFeedback;

    static std::optional<FeedbackMode> GetModeForRequestType(VelquorShared::FeedbackRequestType type);
    /// Throws `std::out_of_range` for another value.
    static float GetHeightForMode(FeedbackMode mode);
    /// Only http and https links open; anything else, and an empty link, opens nothing.
    static bool OpenWebLink(const std::string& url);

    void Show();
    void Hide();
    /// Answers "maybe later" and hides.
    void DismissRequest();

    void SetModalHeight(float height);
    void AnimateModalHeight(float targetHeight, std::function<void()> onComplete = {});

    void OnInviteLinkGenerated(const std::string& link) override;
    void OnInviteLinkFailed(const std::string& error) override;
    void OnStoreLinkGenerated(const std::string& link) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleFeedbackRequested(const RequestFeedbackEventArgs& args);
    void SetRequest(std::string uuid, VelquorShared::FeedbackRequestType type, RequestFeedbackContext context);
    Task<> InitializeForMode(FeedbackMode mode);
    Task<> PrepareInviteLink();

    void HandleRatingHovered(int rating, bool hovered);
    Task<> HandleRatingSelected(int rating);

    Task<> ConfirmStoreReview();
    Task<> ConfirmLink(std::string url);
    Task<> ConfirmInviteFriends();
    void Cancel();
    Task<> RespondToRequest(VelquorShared::FeedbackRequestResponse response);

    Task<> InitPlayStoreReview(bool force, std::string link);
    Task<> LaunchPlayStoreReview(std::string link);

    Ref<ButtonUI> closeButton;
    Ref<Object> contentWrapper;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> contentAppFeedback;
    std::vector<Ref<AppRatingItemUI>> appRatingItems;
    Ref<PulsatingHintEffect> ratingPulsatingEffect;
    Ref<Object> contentStoreReview;
    Ref<ButtonUI> storeReviewConfirmButton;
    Ref<ButtonUI> storeReviewCancelButton;
    Ref<Object> contentSurvey;
    Ref<ButtonUI> surveyConfirmButton;
    Ref<ButtonUI> surveyCancelButton;
    Ref<TextField> surveyPromptText;
    Ref<ImageFromUrlEnv> surveyImageFromUrl;
    Ref<Object> contentRoadmap;
    Ref<ButtonUI> roadmapConfirmButton;
    Ref<ButtonUI> roadmapCancelButton;
    Ref<Object> contentInviteFriends;
    Ref<ButtonUI> inviteFriendsConfirmButton;
    Ref<ButtonUI> inviteFriendsCancelButton;
    Ref<Object> contentDiscord;
    Ref<ButtonUI> discordConfirmButton;
    Ref<ButtonUI> discordCancelButton;

    bool _isShown = false;
    Ref<PopupUI> _popupUI;
    FeedbackMode _feedbackMode{};
    std::string _feedbackRequestUuid;
    VelquorShared::FeedbackRequestType _feedbackRequestType{};
    RequestFeedbackContext _feedbackContext;
    bool _appFeedbackSubmitted = false;
    Tween _adaptHeightSequence;
    std::string _inviteFriendsUrl;
    std::optional<InAppReview::Ticket> _playReviewInfo;
    /// Counts review preparations, so that a forced one makes the earlier ones' results moot.
    int _routine = 0;
};

}  // namespace Velquor
