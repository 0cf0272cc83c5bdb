#pragma once

#include "backend/NetworkCall.h"
#include "records/admin/EditorLocalization.h"

namespace Velquor {

/// The client of the backend's administration interface, for content tools. It carries its own address and token,
/// keeps no books and shows nothing.
class EditorNetworkManager {
public:
    static constexpr int DEFAULT_RETRY_COUNT = 2;

    const std::string ApiUrl;
    const std::string AuthToken;

    EditorNetworkManager(std::string apiUrl, std::string authToken);

    NetworkCall<EditorLocalizeUIResponseDto> EditorLocalizeUI(const EditorLocalizeUIDto& request) const;
};

}  // namespace Velquor
