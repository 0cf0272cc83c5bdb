/*
 * Builds calls to the administration interface straight on HttpClient and NetworkCall, without a
 * Route, so no client is told of their start, retries or failure.
 */
#include "backend/EditorNetworkManager.h"

#include "backend/HttpClient.h"

namespace Velquor {

EditorNetworkManager::EditorNetworkManager(std::string apiUrl, std::string authToken)
    : ApiUrl(std::move(apiUrl)), AuthToken(std::move(authToken)) {}

NetworkCall<EditorLocalizeUIResponseDto> EditorNetworkManager::EditorLocalizeUI(
    const EditorLocalizeUIDto& request) const {
    // Captured by value below, so each attempt sends the same token. With renewal switched off, a
    // 401 ends the call as an ordinary failure.
    const HttpClient::Attempt attempt{.endpoint = ApiUrl + "/admin/editor/localization/localizeUI",
                                      .payload = Payload::Of(request),
                                      .editorAuthToken = AuthToken};
    return NetworkCall<EditorLocalizeUIResponseDto>({
        .OnExecuteRequest =
            [attempt] { return HttpClient::Post(attempt, HttpClient::Decode<EditorLocalizeUIResponseDto>); },
        .MaxRetryCount = DEFAULT_RETRY_COUNT,
        .HandleAuthTokenExpired = false,
    });
}

}  // namespace Velquor
