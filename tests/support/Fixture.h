#pragma once

#include <filesystem>
#include <string_view>

namespace Velquor {

/// Copies the prepared data of tests/fixtures/NAME/: its app/ (preferences.json, secrets.json) into the app's data
/// folder and its server/ into the server's. Throws `std::runtime_error` when there is no such fixture.
void InstallFixture(std::string_view name, const std::filesystem::path& appData,
                    const std::filesystem::path& serverData);

}  // namespace Velquor
