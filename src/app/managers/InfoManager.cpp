/*
 * Records notices in a list shared by the whole run and announces each one, unless the same text
 * was recorded a short while ago.
 */
#include "app/managers/InfoManager.h"

#include "app/managers/RecentMessages.h"

namespace Velquor {

VQ_REGISTER(InfoManager);

std::vector<InfoManager::InfoWrapper> InfoManager::GetRecentInfos() {
    return RecentMessages(infos);
}

InfoManager::InfoWrapper InfoManager::ShowNewInfo(std::string message, float duration, bool isLocalized,
                                                  float doNotRepeatWithinSeconds, bool playSound) {
    const InfoWrapper info{std::move(message), isLocalized, DateTime::Now(), duration, playSound};
    if (doNotRepeatWithinSeconds > 0) {
        // Searches from the newest back. With a window of 10 seconds, a notice from 12:00:00
        // suppresses its repeat at 12:00:08 but not at 12:00:11. Suppressed repeats are not
        // recorded, so they do not extend the window.
        const auto earlier = std::find_if(infos.rbegin(), infos.rend(), [&](const InfoWrapper& other) {
            return other.Message == info.Message &&
                   other.Timestamp.AddSeconds(doNotRepeatWithinSeconds) >= info.Timestamp;
        });
        if (earlier != infos.rend()) return *earlier;
    }
    infos.push_back(info);
    OnNewInfo.Raise(info);
    return info;
}

}  // namespace Velquor
