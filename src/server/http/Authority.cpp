#include "server/http/Authority.h"

namespace Velquor::Server::Listening {

int RefusalOfStranger(const http::request_header<>& head, const Authority& own) {
    const size_t hosts = head.count(http::field::host);
    // HTTP/1.0 need not name the address.
    if (hosts > 1 || (hosts == 0 && head.version() >= 11)) return 400;
    if (hosts == 1) {
        const std::string_view host = head[http::field::host];
        if (host.empty()) return 400;
        if (!Authority::IsAmong(host, own.hosts)) return 421;
    }
    const std::string_view target = head.target();
    if (const size_t scheme = target.find("://"); !target.starts_with('/') && scheme != std::string_view::npos) {
        const std::string_view rest = target.substr(scheme + 3);
        if (!Authority::IsAmong(rest.substr(0, rest.find_first_of("/?")), own.hosts)) return 421;
    }
    for (const auto& field : head) {
        if (field.name() == http::field::origin && !Authority::IsAmong(field.value(), own.origins)) return 403;
    }
    return 0;
}

}  // namespace Velquor::Server::Listening
