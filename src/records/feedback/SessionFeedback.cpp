/*
 * Builds the web admin link for answering a feedback, from ids that must already be set.
 */
#include "records/feedback/SessionFeedback.h"

namespace VelquorShared {

void SessionFeedbackDto::SetCreateAdminMessageLink(std::string_view webAdminEndpoint) {
    CreateAdminMessageLink =
        fmt::format("{}/#/adminMessage/create?profileId={}&sessionFeedbackId={}", webAdminEndpoint, ProfileId, Id);
}

}  // namespace VelquorShared
