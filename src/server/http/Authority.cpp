/*
 * Checks the host, then an absolute target's host, then the origins against the server's own, and
 * the first check to fail decides the status.
 */
#include "server/http/Authority.h"

namespace Velquor::Server::Listening {

int RefusalOfStranger(std::string_view target, unsigned version, const Headers& fields, const Authority& own) {
    const auto hosts = fields.FindAll("host");
    // HTTP/1.0 need not name the address.
    if (hosts.size() > 1 || (hosts.empty() && version >= 11)) return 400;
    if (hosts.size() == 1) {
        const std::string_view host = hosts.front();
        if (host.empty()) return 400;
        if (!Authority::IsAmong(host, own.hosts)) return 421;
    }
    // A path may hold "://" in its query, so one with a leading slash is passed over.
    if (const size_t scheme = target.find("://"); !target.starts_with('/') && scheme != std::string_view::npos) {
        const std::string_view rest = target.substr(scheme + 3);
        // From "localhost:8470/a?b" this compares "localhost:8470".
        if (!Authority::IsAmong(rest.substr(0, rest.find_first_of("/?")), own.hosts)) return 421;
    }
    // A request without an origin passes; of several, each must match.
    for (const std::string_view origin : fields.FindAll("origin")) {
        if (!Authority::IsAmong(origin, own.origins)) return 403;
    }
    return 0;
}

}  // namespace Velquor::Server::Listening
