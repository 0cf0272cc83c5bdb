#pragma once

// The backend decides when to ask the learner for a rating, a review, a survey and the like.

#include "records/wire/Record.h"

namespace VelquorShared {

VQ_ENUM(FeedbackRequestType, AppFeedback, StoreReview, Survey, Roadmap, InviteFriends, Discord);
VQ_ENUM(FeedbackRequestResponse, None, MaybeLater, Yes);

struct RequestFeedbackContext {
    std::string storeUrliOS;
    std::string storeUrlAndroid;
    std::string surveyUrl;
    std::string roadmapUrl;
    std::string discordUrl;
    /// The learner's last rating of the app.
    std::optional<int> lastAppFeedback;

    VQ_MEMBERS(storeUrliOS, storeUrlAndroid, surveyUrl, roadmapUrl, discordUrl, lastAppFeedback);
};

struct CheckForFeedbackRequestDto {
    VQ_MEMBER_ENUM(AppState, CityHomeStart, SessionSummary);

    AppState State{};

    VQ_MEMBERS(State);
};

/// Asks for nothing unless all three members are present.
struct CheckForFeedbackRequestResponseDto {
    std::optional<std::string> FeedbackRequestUuid;
    std::optional<FeedbackRequestType> FeedbackToRequest;
    std::optional<RequestFeedbackContext> Context;

    VQ_MEMBERS(FeedbackRequestUuid, FeedbackToRequest, Context);
};

struct RespondToFeedbackRequestDto {
    std::string RequestUuid;
    FeedbackRequestResponse Response{};

    VQ_MEMBERS(RequestUuid, Response);
};

struct RespondToFeedbackRequestResponseDto {
    VQ_MEMBERS();
};

struct SendAppFeedbackDto {
    std::string FeedbackRequestUuid;
    int Rating = 0;

    VQ_MEMBERS(FeedbackRequestUuid, Rating);
};

/// May hold a follow-up request.
struct SendAppFeedbackResponseDto {
    std::optional<std::string> FeedbackRequestUuid;
    std::optional<VelquorShared::FeedbackRequestType> FeedbackRequestType;
    std::optional<RequestFeedbackContext> FeedbackContext;

    VQ_MEMBERS(FeedbackRequestUuid, FeedbackRequestType, FeedbackContext);
};

}  // namespace VelquorShared
