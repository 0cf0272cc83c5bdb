/*
 * Runs the feedback popup, which shows one of six contents: app rating, store review, survey,
 * roadmap, invitation or Discord. RequestFeedback delivers a request; SetRequest stores its id,
 * type and context, InitializeForMode switches the content, and Show opens the popup. Confirm
 * buttons answer the stored request with Yes, and the ways to cancel answer MaybeLater. A rating
 * is different: it is sent to the server, whose reply can name a follow-up request that replaces
 * the content in the open popup. Links and review tickets are prepared in the background before
 * the learner confirms.
 */
#include "profile/feedback/GiveFeedbackUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "profile/feedback/AppRatingItemUI.h"
#include "profile/invite/InviteFriendsHelper.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/ImageFromUrlEnv.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

using Answer = VelquorShared::FeedbackRequestResponse;

constexpr float HEIGHT_ANIMATION_SECONDS = 0.25f;
constexpr float RATING_SOUND_DELAY = 0.15f;
constexpr float LOADING_DELAY = 1;
constexpr float HIDE_DELAY = 0.5f;
// The highest rating that still counts as low: 2 selects the "bad" survey prompt, 3 the default
// one.
constexpr int LOW_RATING = 2;

NetworkManager& Network() {
    return *GameManager::Instance->NetworkManager;
}

}  // namespace

VQ_REGISTER(GiveFeedbackUI);

std::optional<GiveFeedbackUI::FeedbackMode> GiveFeedbackUI::GetModeForRequestType(FeedbackRequestType type) {
    const int number = static_cast<int>(type);
    // The number is cast straight to a mode, so both enums have to use the same values, and
    // Discord has to remain the highest mode. Anything outside that range yields no mode, which
    // lets callers turn down a type they don't know.
    if (number < 0 || number > static_cast<int>(FeedbackMode::Discord)) return std::nullopt;
    return static_cast<FeedbackMode>(number);
}

float GiveFeedbackUI::GetHeightForMode(FeedbackMode mode) {
    switch (mode) {
        case FeedbackMode::AppFeedback: return ModalHeightAppFeedback;
        case FeedbackMode::StoreReview: return ModalHeightStoreReview;
        case FeedbackMode::Survey: return ModalHeightSurvey;
        case FeedbackMode::Roadmap: return ModalHeightRoadmap;
        case FeedbackMode::InviteFriends: return ModalHeightInviteFriends;
        case FeedbackMode::Discord: return ModalHeightDiscord;
    }
    // Reached only by a value that names none of the modes. The switch has no default, so a
    // compiler can warn when a new mode lacks a height.
    throw std::out_of_range("mode");
}

bool GiveFeedbackUI::OpenWebLink(const std::string& url) {
    const std::string lower = Strings::ToLower(url.substr(0, 8));
    if (!lower.starts_with("https://") && !lower.starts_with("http://")) {
        // An empty link is an ordinary case and is refused without a warning.
        if (!url.empty()) Log::Warning("GiveFeedbackUI: Not opening a link that is not a web address");
        return false;
    }
    Device::OpenUrl(url);
    return true;
}

void GiveFeedbackUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, contentWrapper, loadingContentUI, contentAppFeedback, appRatingItems,
                ratingPulsatingEffect, contentStoreReview, storeReviewConfirmButton, storeReviewCancelButton,
                contentSurvey, surveyConfirmButton, surveyCancelButton, surveyPromptText, surveyImageFromUrl,
                contentRoadmap, roadmapConfirmButton, roadmapCancelButton, contentInviteFriends,
                inviteFriendsConfirmButton, inviteFriendsCancelButton, contentDiscord, discordConfirmButton,
                discordCancelButton);
    fields.SetMissingText("GiveFeedbackUI is missing required references");
}

void GiveFeedbackUI::Created() {
    // The reference check covers the list as a field; a row without a single item is rejected
    // here.
    if (appRatingItems.empty()) throw std::runtime_error("GiveFeedbackUI is missing required references");
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("GiveFeedbackUI cannot find required references");
    _isShown = false;
    Listen(closeButton->OnButtonClicked, &GiveFeedbackUI::Cancel);
    Listen(_popupUI->OnBackgroundClicked, &GiveFeedbackUI::Cancel);
    for (const Ref<AppRatingItemUI>& item : appRatingItems) {
        Listen(item->OnRatingSelected, &GiveFeedbackUI::HandleRatingSelected);
        Listen(item->OnRatingHovered, &GiveFeedbackUI::HandleRatingHovered);
    }
    Listen(storeReviewConfirmButton->OnButtonClicked, &GiveFeedbackUI::ConfirmStoreReview);
    // The link is read from the context at the moment of the click, so it belongs to the request
    // that is current then and not to the one at creation.
    Listen(surveyConfirmButton->OnButtonClicked, [this] { ConfirmLink(_feedbackContext.surveyUrl); });
    Listen(roadmapConfirmButton->OnButtonClicked, [this] { ConfirmLink(_feedbackContext.roadmapUrl); });
    Listen(inviteFriendsConfirmButton->OnButtonClicked, &GiveFeedbackUI::ConfirmInviteFriends);
    Listen(discordConfirmButton->OnButtonClicked, [this] { ConfirmLink(_feedbackContext.discordUrl); });
    for (const Ref<ButtonUI>& cancel : {storeReviewCancelButton, surveyCancelButton, roadmapCancelButton,
                                        inviteFriendsCancelButton, discordCancelButton})
        Listen(cancel->OnButtonClicked, &GiveFeedbackUI::Cancel);
    Listen(RequestFeedback, &GiveFeedbackUI::HandleFeedbackRequested);
}

void GiveFeedbackUI::FirstFrame() {
    // Asks for a review ticket early, so that a later confirmation can often launch the review
    // without waiting.
    InitPlayStoreReview(false, "");
}

void GiveFeedbackUI::Show() {
    if (_isShown) return;
    _popupUI->Show();
    _isShown = true;
    GameManager::Instance->AnalyticsManager->TriggerGiveFeedbackOpened();
}

void GiveFeedbackUI::Hide() {
    if (!_isShown) return;
    _popupUI->Hide();
    _isShown = false;
    GameManager::Instance->AnalyticsManager->TriggerGiveFeedbackClosed();
}

void GiveFeedbackUI::DismissRequest() {
    Cancel();
}

void GiveFeedbackUI::SetModalHeight(float height) {
    contentWrapper->SetHeight(height);
}

void GiveFeedbackUI::AnimateModalHeight(float targetHeight, std::function<void()> onComplete) {
    // A new target replaces an animation still under way, so that only one of them sets the
    // height.
    _adaptHeightSequence.Kill();
    _adaptHeightSequence = Animate(contentWrapper, Prop::Height, targetHeight, HEIGHT_ANIMATION_SECONDS)
                               .SetEase(Ease::OutCubic)
                               .OnComplete([onComplete = std::move(onComplete)] {
                                   if (onComplete) onComplete();
                               });
}

void GiveFeedbackUI::OnInviteLinkGenerated(const std::string& link) {
    // The link arrives some time after PrepareInviteLink asked for it; ConfirmInviteFriends uses
    // whatever is stored by then.
    _inviteFriendsUrl = link;
}

void GiveFeedbackUI::OnInviteLinkFailed(const std::string& error) {
    Log::Error("GiveFeedbackUI: Failed to generate invite link: {}", error);
}

void GiveFeedbackUI::OnStoreLinkGenerated(const std::string& link) {
    Log::Info("GiveFeedbackUI: Store link generated: {}", link);
}

void GiveFeedbackUI::HandleFeedbackRequested(const RequestFeedbackEventArgs& args) {
    // The request has to be stored first, because InitializeForMode reads the survey rating from
    // the context.
    SetRequest(args.FeedbackRequestUuid, args.FeedbackRequestType, args.FeedbackContext);
    const auto mode = GetModeForRequestType(args.FeedbackRequestType);
    if (!mode) {
        Log::Warning("GiveFeedbackUI: Unsupported feedback request type '{}'",
                     static_cast<int>(args.FeedbackRequestType));
        return;
    }
    InitializeForMode(*mode);
    // InitializeForMode sets _feedbackMode before its first wait, so the height already belongs to
    // the new mode even if a survey text is still loading.
    SetModalHeight(GetHeightForMode(_feedbackMode));
    loadingContentUI->SetLoadingInstant(false);
    Show();
}

void GiveFeedbackUI::SetRequest(std::string uuid, FeedbackRequestType type, RequestFeedbackContext context) {
    // A rating answers one request: a new one may be rated afresh.
    if (uuid != _feedbackRequestUuid) {
        _appFeedbackSubmitted = false;
        for (const Ref<AppRatingItemUI>& item : appRatingItems) {
            // Both states must be cleared to put an item out: deactivating one under the pointer
            // leaves it lit, and ending the hover then turns it off.
            item->SetActive(false);
            item->SetHovered(false);
        }
    }
    _feedbackRequestUuid = std::move(uuid);
    _feedbackRequestType = type;
    _feedbackContext = std::move(context);
}

Task<> GiveFeedbackUI::InitializeForMode(FeedbackMode mode) {
    _feedbackMode = mode;
    // The order has to match the values of FeedbackMode, since the mode serves as the index below.
    // A new mode needs its content at the same position.
    const std::array contents{contentAppFeedback, contentStoreReview,   contentSurvey,
                              contentRoadmap,     contentInviteFriends, contentDiscord};
    // Everything is switched off first, so exactly one content is visible whichever one was shown
    // before.
    for (const Ref<Object>& content : contents) content->SetActive(false);
    contents.at(static_cast<size_t>(mode))->SetActive(true);

    switch (mode) {
        case FeedbackMode::AppFeedback: ratingPulsatingEffect->SetEnabled(true); break;
        case FeedbackMode::StoreReview: InitPlayStoreReview(false, ""); break;
        case FeedbackMode::Survey: {
            const auto last = _feedbackContext.lastAppFeedback;
            // Without an earlier rating the default prompt is used, just as for a rating of 3 or
            // more.
            const bool bad = last && *last <= LOW_RATING;
            surveyPromptText->SetText(
                co_await Localizor::GetText("Feedback", bad ? "survey.prompt.bad" : "survey.prompt.default"));
            // The file name has to be set before LoadImage is called, which takes no argument of
            // its own.
            surveyImageFromUrl->assetFileName = bad ? "thinking-face.png" : "love-letter.png";
            surveyImageFromUrl->LoadImage();
            break;
        }
        case FeedbackMode::Roadmap:
        case FeedbackMode::Discord: break;
        case FeedbackMode::InviteFriends: PrepareInviteLink(); break;
        default: throw std::out_of_range("mode");
    }
}

Task<> GiveFeedbackUI::PrepareInviteLink() {
    const auto inviteId = co_await InviteFriendsHelper::RequestInviteFriendsId();
    // Without an id no link is requested, and ConfirmInviteFriends falls back to the general
    // invite link.
    if (!inviteId || inviteId->empty()) co_return;
    InviteFriendsHelper::RequestInviteFriendsLink(*inviteId, Ref<InviteLinkReceiver>(this, Handle()));
}

void GiveFeedbackUI::HandleRatingHovered(int rating, bool hovered) {
    // Hovering over 3 lights the items 1 to 3, and leaving it clears the same ones. Items that are
    // active stay lit regardless.
    for (const Ref<AppRatingItemUI>& item : appRatingItems)
        if (item->rating <= rating) item->SetHovered(hovered);
}

Task<> GiveFeedbackUI::HandleRatingSelected(int rating) {
    if (_appFeedbackSubmitted) co_return;
    // Set before the first wait, so a second click during sending is ignored. Only a request with
    // another id unlocks the rating.
    _appFeedbackSubmitted = true;
    ratingPulsatingEffect->SetEnabled(false);
    for (const Ref<AppRatingItemUI>& item : appRatingItems) item->SetActive(rating >= item->rating);

    // The call starts at once and is awaited further down, so the one-second pause for the star
    // animation overlaps with the network time instead of adding to it.
    auto call = Network().SendAppFeedback({.FeedbackRequestUuid = _feedbackRequestUuid, .Rating = rating}).Start();
    GameManager::Instance->HapticsManager->TriggerAppRated();
    After(RATING_SOUND_DELAY, [] { GameManager::Instance->AudioManager->PlayAppRated(); });
    co_await Seconds(LOADING_DELAY);
    loadingContentUI->SetLoading(true);

    const auto response = co_await call;
    if (!response.IsSuccess()) co_return Hide();
    const auto& [uuid, type, context] = response.Body;
    // The server need not name a follow-up. If the id, type or context is missing, the popup
    // closes after the rating.
    if (!uuid || uuid->empty() || !type || !context) co_return Hide();
    const auto next = GetModeForRequestType(*type);
    if (!next) {
        Log::Warning("GiveFeedbackUI: Unsupported feedback request type '{}'", static_cast<int>(*type));
        co_return Hide();
    }
    SetRequest(*uuid, *type, *context);
    // The content changes only when the new height is reached, while the loader is still showing;
    // the loader goes last.
    AnimateModalHeight(GetHeightForMode(*next), [this, mode = *next] {
        InitializeForMode(mode);
        loadingContentUI->SetLoading(false);
    });
}

Task<> GiveFeedbackUI::ConfirmStoreReview() {
    // Neither the review nor the answer is awaited here, so the popup closes after half a second
    // however long they take.
    LaunchPlayStoreReview(_feedbackContext.storeUrlAndroid);
    RespondToRequest(Answer::Yes);
    co_await Seconds(HIDE_DELAY);
    Hide();
}

Task<> GiveFeedbackUI::ConfirmLink(std::string url) {
    OpenWebLink(url);
    RespondToRequest(Answer::Yes);
    co_await Seconds(HIDE_DELAY);
    Hide();
}

Task<> GiveFeedbackUI::ConfirmInviteFriends() {
    // The prepared link may not have arrived yet, in which case the fallback is shared. The answer
    // is sent only after the share step has finished.
    co_await InviteFriendsHelper::HandleShareInviteClicked(
        _inviteFriendsUrl.empty() ? InviteFriendsHelper::GetFallbackInviteLink() : _inviteFriendsUrl);
    RespondToRequest(Answer::Yes);
    co_await Seconds(HIDE_DELAY);
    Hide();
}

void GiveFeedbackUI::Cancel() {
    RespondToRequest(Answer::MaybeLater);
    Hide();
}

Task<> GiveFeedbackUI::RespondToRequest(Answer response) {
    // The id is read when the call is built, before the first wait, so a request stored later does
    // not change which one is answered.
    const auto reply = co_await Network()
                           .RespondToFeedbackRequest({.RequestUuid = _feedbackRequestUuid, .Response = response})
                           .Start();
    if (reply.IsSuccess()) {
        Log::Info("GiveFeedbackUI: Responded to feedback request with '{}'", EnumName(response));
    } else {
        Log::Error("Failed to respond to feedback request");
    }
}

Task<> GiveFeedbackUI::InitPlayStoreReview(bool force, std::string link) {
    // An unforced run takes a new number, which outdates earlier unforced runs. If one holds 1 and
    // LaunchPlayStoreReview raises the counter to 2, its ticket is dropped on return. A forced run
    // keeps the current number and is never dropped.
    const int routine = force ? _routine : ++_routine;
    const auto ticket = co_await InAppReview::Request();
    // A forced preparation has taken over from this one.
    if (!force && routine != _routine) co_return;
    // A failed background preparation passes silently, and a ticket stored before is kept. Only a
    // forced run, for which the learner is waiting, opens the store link instead.
    if (ticket) {
        _playReviewInfo = ticket;
    } else if (force && !link.empty()) {
        OpenWebLink(link);
    }
}

Task<> GiveFeedbackUI::LaunchPlayStoreReview(std::string link) {
    if (!_playReviewInfo) {
        // Outdates any preparation still under way, so that it can't store a second ticket beside
        // the one requested now.
        ++_routine;
        co_await InitPlayStoreReview(true, link);
        // No ticket after a forced run means that InitPlayStoreReview has already tried the link,
        // so opening it here would do so twice.
        if (!_playReviewInfo) co_return;
    }
    // The ticket is taken out before the launch, so each one is used once and the next launch has
    // to get a new one.
    const InAppReview::Ticket ticket = *std::exchange(_playReviewInfo, std::nullopt);
    if (const auto error = co_await InAppReview::Launch(ticket)) {
        Log::Error("Failed to launch review flow: {}", *error);
        OpenWebLink(link);
    }
}

}  // namespace Velquor
