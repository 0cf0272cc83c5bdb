/*
 * Checks that the fixture exists before touching either destination, then merges its two parts
 * into them.
 */
#include "support/Fixture.h"

#include "support/ManualEngine.h"

namespace Velquor {

namespace fs = std::filesystem;

void InstallFixture(std::string_view name, const fs::path& appData, const fs::path& serverData) {
    const fs::path fixture = ManualEngine::TestsFolder() / "fixtures" / name;
    if (!fs::is_directory(fixture)) throw std::runtime_error("No fixture named " + std::string(name));
    for (const auto& [part, destination] : {std::pair("app", appData), std::pair("server", serverData)}) {
        fs::create_directories(destination);
        // A fixture may lack either part; its destination folder exists by then all the same.
        // Files already there stay unless the fixture has one of the same name.
        if (!fs::is_directory(fixture / part)) continue;
        fs::copy(fixture / part, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

}  // namespace Velquor
