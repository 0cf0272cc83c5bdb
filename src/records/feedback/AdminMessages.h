/*
 * Carries admin messages in two shapes. The learner's shape is keyed by UUID and has the sender's
 * name and picture and the related feedback copied in, while the stored shape uses integer ids and
 * refers to the feedback, admin and profile by id. The other records list the unread UUIDs, fetch
 * one message by UUID and mark one as read.
 */
#pragma once

// Messages from the product team, which may answer a learner's session feedback.

#include "records/profile/Pictures.h"

namespace VelquorShared {

struct AdminMessageGameDto {
    std::string Uuid;
    std::string Message;
    bool IsRead = false;
    /// 1, 0 or -1.
    std::optional<int> SessionFeedbackRating;
    // The three feedback members are optional one by one, so a rating can be present without a
    // comment.
    std::optional<std::string> SessionFeedbackComment;
    std::optional<DateTime> SessionFeedbackCreatedAt;
    std::string AdminUserName;
    std::string AdminEmail;
    std::optional<ProfilePictureGameDto> AdminProfilePicture;

    VQ_MEMBERS(Uuid, Message, IsRead, SessionFeedbackRating, SessionFeedbackComment, SessionFeedbackCreatedAt,
               AdminUserName, AdminEmail, AdminProfilePicture);
};

struct UnreadAdminMessagesInfoDto {
    std::vector<std::string> UnreadAdminMessageUuIds;

    VQ_MEMBERS(UnreadAdminMessageUuIds);
};

struct GetAdminMessageDto {
    std::string AdminMessageUuid;

    VQ_MEMBERS(AdminMessageUuid);
};

struct GetAdminMessageResponseDto {
    AdminMessageGameDto AdminMessage;

    VQ_MEMBERS(AdminMessage);
};

struct MarkAdminMessageAsReadDto {
    std::string AdminMessageUuid;

    VQ_MEMBERS(AdminMessageUuid);
};

// The reply carries no data, so a caller learns nothing from it about which messages are still
// unread.
struct MarkAdminMessageAsReadResponseDto {
    VQ_MEMBERS();
};

/// A message as the backend stores it.
struct AdminMessageDto {
    int Id = 0;
    std::string Message;
    // May be empty while `Message` is a plain string, so a reader has to handle a message with no
    // localized text.
    std::optional<std::string> MessageLocalized;
    bool AutoLocalize = false;
    bool IsRead = false;
    std::optional<int> TransactionalMessageId;
    std::optional<int> SessionFeedbackId;
    int AdminUserId = 0;
    int ProfileId = 0;

    VQ_MEMBERS(Id, Message, MessageLocalized, AutoLocalize, IsRead, TransactionalMessageId, SessionFeedbackId,
               AdminUserId, ProfileId);
};

// The macro names the base and then lists just the two ids added here. A field added to
// `AdminMessageDto` belongs in that struct's own list.
struct AdminMessageDetailDto : AdminMessageDto {
    std::optional<std::string> PushServicePushId;
    std::optional<std::string> PushServiceEmailId;

    VQ_MEMBERS_AFTER(AdminMessageDto, PushServicePushId, PushServiceEmailId);
};

}  // namespace VelquorShared
