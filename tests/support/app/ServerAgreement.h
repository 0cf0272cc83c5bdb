#pragma once

// What a freshly started app holds, against what the server has stored for its learner: after a fault and a restart,
// the app must go on with all that the server kept, and show nothing as saved that the server does not have.
//
//   for (const std::string& problem : DisagreementsWithServer(serverData / "server.sqlite")) ADD_FAILURE() << problem;

#include <filesystem>
#include <string>
#include <vector>

namespace Velquor {

/// Each disagreement as a sentence; none when the app has no learner yet. Compares what the app has loaded by now, so
/// call it once the app has settled.
std::vector<std::string> DisagreementsWithServer(const std::filesystem::path& databaseFile);

}  // namespace Velquor
