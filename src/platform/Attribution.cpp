/*
 * Journals attribution calls and turns opened links into results for listeners. Start stores the
 * options that the getters and the debug log read. OpenLink parses a link, journals the outcome
 * and then raises OnDeepLink, for malformed links and links without a query too.
 */
#include "platform/Attribution.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/ServiceJournal.h"

namespace Velquor::Attribution {
namespace {

Options current;

void Write(std::string_view type, const Json::Object& details) {
    ServiceJournal::Append("attribution", type, details);
    if (current.debugLog) Log::Info("Attribution: {} {}", type, Json(details).Write());
}

DeepLinkResult ReadLink(std::string_view link) {
    if (!Strings::Contains(link, "://")) return {.status = DeepLinkStatus::Error, .error = "Malformed"};
    // The fragment goes first, so that it can't end up in the last parameter or supply a question
    // mark.
    link = link.substr(0, link.find('#'));
    const size_t queryStart = link.find('?');
    if (queryStart == std::string_view::npos) return {.status = DeepLinkStatus::NotFound};

    DeepLinkResult result{.status = DeepLinkStatus::Found, .parameters = Json::Object{}};
    for (const std::string& pair : Strings::Split(link.substr(queryStart + 1), "&", Strings::EmptyPieces::Drop)) {
        // Pairs are split before unescaping, so an escaped & or = stays within its name or value.
        // The query "code=a%20b&x" gives code as "a b" and x as an empty string. If a name
        // repeats, the later value is set over the earlier one.
        const size_t equals = pair.find('=');
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        result.parameters.Set(Strings::UnescapeUrl(pair.substr(0, equals)), Strings::UnescapeUrl(value));
    }
    return result;
}

}  // namespace

void Start(Options options) {
    // Stored before the Write, so the new debugLog setting already applies to the start entry.
    current = std::move(options);
    // Only the presence of the key is journalled, not the key itself.
    Write("start", {{"hasKey", !current.developerKey.empty()}, {"inviteLinkTemplate", current.inviteLinkTemplateId}});
}

const std::string& InviteLinkTemplateId() {
    return current.inviteLinkTemplateId;
}

const std::string& UrlScheme() {
    return current.urlScheme;
}

void SetCustomerUserId(std::string_view userId) {
    Write("user", {{"user", userId}});
}

void SendEvent(std::string_view name, const Parameters& parameters) {
    Write("event", {{"name", name}, {"parameters", Json::Object(parameters.begin(), parameters.end())}});
}

void OpenLink(std::string_view link, bool isDeferred) {
    DeepLinkResult result = ReadLink(link);
    result.isDeferred = isDeferred;
    Write("link", {{"status", EnumName(result.status)}, {"parameters", result.parameters}});
    OnDeepLink.Raise(result);
}

}  // namespace Velquor::Attribution
