#pragma once

#include "server/progress/Course.h"

namespace Velquor::Server {

/// A character's proposal to meet again, at a level and for a mission.
struct CharacterMessage {
    std::string uuid;
    const Character& character;
    const Level& level;
    const Mission& mission;
    bool isRead;

    /// Throws a 404 for one that is unknown or another account's.
    static CharacterMessage Get(const Learner& learner, const std::string& uuid);
    /// Each character's latest, which is the only one that can be unread.
    static std::vector<CharacterMessage> Latest(const Course& course);
    /// Proposes something other than what was just played, unless an earlier message is still unread.
    static void Leave(const Course& course, const Character& character, const Mission& played);
};

}  // namespace Velquor::Server
