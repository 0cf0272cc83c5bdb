/*
 * Answers one POST route that translates an interface text into the languages asked for. The token
 * is checked before the body is read; the first reference is the source text, and the reply
 * repeats the table and key that it belongs to.
 */
#include "server/text/EditorEndpoints.h"

#include "server/account/Tokens.h"

namespace Velquor::Server {

EditorEndpoints::EditorEndpoints(Router& router, const Translator& translator, std::string token)
    : _translator(translator), _token(std::move(token)) {
    router.Post("/admin/editor/localization/localizeUI", this, &EditorEndpoints::Localize, {.needsAccount = false});
}

EditorLocalizeUIResponseDto EditorEndpoints::Localize(const Request& request) {
    // This has to come first: an empty header would hash to the same value as an empty token.
    if (_token.empty()) throw HttpError::Forbidden("The server has no editor token.");
    // Comparing hashes tells nothing by the time it takes.
    if (Tokens::Hash(request.Header("x-auth-token")) != Tokens::Hash(_token)) throw HttpError::Unauthorized();
    const auto body = request.Read<EditorLocalizeUIDto>();
    if (body.References.empty()) throw HttpError::BadRequest("There is no text to translate.");

    const EditorLocalicationItem& source = body.References.front();
    EditorLocalizeUIResponseDto reply{body.LocalizationTable, body.LocalizationKey};
    // The loop follows the server's own list, so repeats in the request add nothing, and a target
    // that is not on the list is left out.
    for (const std::string language : Line::LANGUAGES) {
        if (std::ranges::count(body.TargetLanguages, language) == 0) continue;
        reply.Translations.push_back({language, _translator.Translate(source.Text, source.LanguageCode, language)});
    }
    return reply;
}

}  // namespace Velquor::Server
