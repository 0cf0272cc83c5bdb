/*
 * Builds the web address at which an administrator starts a message to one profile.
 */
#include "records/admin/Administration.h"

namespace VelquorShared {

void ProfileDetailAdminDto::SetCreateAdminMessageLink(std::string_view webAdminEndpoint, std::string_view profileId) {
    // The endpoint must not end in a slash, as one is added: "E" and "42" give
    // "E/#/adminMessage/create?profileId=42". Neither value is escaped.
    CreateAdminMessageLink = fmt::format("{}/#/adminMessage/create?profileId={}", webAdminEndpoint, profileId);
}

}  // namespace VelquorShared
