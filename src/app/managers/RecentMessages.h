#pragma once

#include <vector>

#include "engine/core/DateTime.h"

namespace Velquor {

/// The messages that a banner which starts now should still show.
template <class Message>
std::vector<Message> RecentMessages(std::vector<Message> messages) {
    constexpr double REPLAY_SECONDS = 2;
    const DateTime earliest = DateTime::Now().AddSeconds(-REPLAY_SECONDS);
    std::erase_if(messages, [&](const Message& message) { return message.Timestamp < earliest; });
    return messages;
}

}  // namespace Velquor
