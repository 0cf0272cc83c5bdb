#pragma once

#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace Velquor::Server {

/// A text as the app needs it for selecting and highlighting words.
TextWithTokenInfoGameDto TokenInfo(const std::string& text, const std::string& language);

}  // namespace Velquor::Server
