#pragma once

// What a freshly started app holds, against what the server has stored for its learner: after a fault and a restart,
// the app must go on with all that the server kept, and show nothing as saved that the server does not have.
//
//   for (const std::string& problem : DisagreementsWithServer(serverData / "server.sqlite")) ADD_FAILURE() << problem;

#include <filesystem>
#include <string>
#include <vector>

namespace Velquor {

/// How much of what the app holds can be held against the server.
enum class ServerCheck {
    /// The app has just started, and has loaded anew all that it shows: it must neither lack nor add anything.
    Everything,
    /// After a call that the server never carried out, the app may hold some of it as it loaded it before the journey
    /// changed it: what it shows of follows, saved words, the session to continue and the introduction must be on the
    /// server.
    WhatTheAppShows,
    /// The same after a refused change of the profile, which must then be in the app as it is on the server.
    ProfileAndWhatTheAppShows,
    /// After a call that the server carried out although the app heard otherwise: the account must still be there.
    Account,
};

/// Each disagreement as a sentence; none when the app has no learner yet. Compares what the app has loaded by now, so
/// call it once the app has settled.
/// The app holds a profile that the server has no account for. An account that the server deleted while its reply
/// went missing stays in the app until its next call, which finds the account gone and signs the learner out.
bool LacksServerAccount(const std::filesystem::path& databaseFile);
std::vector<std::string> DisagreementsWithServer(const std::filesystem::path& databaseFile,
                                                 ServerCheck check = ServerCheck::Everything);

}  // namespace Velquor
