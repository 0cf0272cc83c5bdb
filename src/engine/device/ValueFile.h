#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

/// The stored form of preferences and secrets: one flat JSON object.
namespace Velquor::ValueFile {

using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

std::string Encode(const Values& values);
std::optional<Values> Decode(std::string_view text);

/// A missing file has no values. One that cannot be read is set aside under another name, so nothing overwrites it.
Values Load(const std::filesystem::path& file);
/// A failure is logged; the old file then stays as it was.
bool Save(const std::filesystem::path& file, const Values& values);

/// The value under a key, unless it is absent or of another type.
template <class T>
T ValueOr(const Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace Velquor::ValueFile
