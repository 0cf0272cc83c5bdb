#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
std::string Encode(std::string_view bytes);

/// None for a foreign character or wrong padding. Blanks and line breaks are skipped.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);
std::optional<std::string> DecodeToString(std::string_view text);

}  // namespace Velquor::Base64
