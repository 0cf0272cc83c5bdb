#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

/// Sent once with the rating alone, and again if the learner adds a comment.
struct SendSessionFeedbackDto {
    std::string SessionUuid;
    int Rating = 0;
    std::optional<std::string> Comment;

    VQ_MEMBERS(SessionUuid, Rating, Comment);
};

struct SendSessionFeedbackResponseDto {
    int FeedbackCount = 0;

    VQ_MEMBERS(FeedbackCount);
};

/// The feedback as the backend stores it.
struct SessionFeedbackDto {
    int Id = 0;
    int Rating = 0;
    std::optional<std::string> Comment;
    std::optional<std::string> CommentLocalized;
    int SessionId = 0;
    int ProfileId = 0;
    DateTime CreatedAt;
    std::optional<std::string> CreateAdminMessageLink;

    void SetCreateAdminMessageLink(std::string_view webAdminEndpoint);

    VQ_MEMBERS(Id, Rating, Comment, CommentLocalized, SessionId, ProfileId, CreatedAt, CreateAdminMessageLink);
};

}  // namespace VelquorShared
