/*
 * Holds typed values in memory beside a copy of what was last loaded or saved. Setters and
 * `Delete` touch only the first, and `Save` compares the two to decide whether to write.
 */
#include "engine/device/Preferences.h"

#include "engine/device/ValueFile.h"

namespace Velquor::Preferences {
namespace {

std::filesystem::path path;
ValueFile::Values values;
ValueFile::Values saved;

}  // namespace

void Open(std::filesystem::path file) {
    path = std::move(file);
    values = saved = ValueFile::Load(path);
}

void Save() {
    // Compares contents, not edits: a value changed from 1 to 2 and back to 1 causes no write.
    if (path.empty() || values == saved) return;
    // The copy is updated only on success, so after a failure the two still differ.
    if (ValueFile::Save(path, values)) saved = values;
}

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return ValueFile::ValueOr(values, key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return ValueFile::ValueOr(values, key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return ValueFile::ValueOr(values, key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}

void SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}

void SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

void Delete(std::string_view key) {
    values.erase(std::string(key));
}

}  // namespace Velquor::Preferences
