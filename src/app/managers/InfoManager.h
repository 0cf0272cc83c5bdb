#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace Velquor {

/// Collects neutral notices for the learner. The notice banner shows them.
class InfoManager : public Component {
public:
    static constexpr float DEFAULT_DISPLAY_TIME = 5;

    struct InfoWrapper {
        std::string Message;
        bool IsLocalized = false;
        DateTime Timestamp;
        float Duration = DEFAULT_DISPLAY_TIME;
        bool PlaySound = true;
    };

    static inline Event<InfoWrapper> OnNewInfo;
    static inline Event<> OnHideInfo;
    /// Every notice of the run.
    static inline std::vector<InfoWrapper> infos;

    static std::vector<InfoWrapper> GetRecentInfos();
    /// Asks the banner to hide its notice and drop the queued ones.
    static void HideInfo() { OnHideInfo.Raise(); }

    /// Gives the new notice, or the earlier one that suppressed it.
    InfoWrapper ShowNewInfo(std::string message, float duration = DEFAULT_DISPLAY_TIME, bool isLocalized = true,
                            float doNotRepeatWithinSeconds = 0, bool playSound = true);
};

}  // namespace Velquor
