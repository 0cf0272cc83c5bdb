#pragma once

#include "records/admin/EditorLocalization.h"
#include "server/http/Router.h"
#include "server/text/Translator.h"

namespace Velquor::Server {

/// Translates interface texts for whoever holds the editor's token.
class EditorEndpoints {
public:
    /// With an empty token every call is refused.
    EditorEndpoints(Router& router, const Translator& translator, std::string token);

private:
    EditorLocalizeUIResponseDto Localize(const Request& request);

    const Translator& _translator;
    std::string _token;
};

}  // namespace Velquor::Server
