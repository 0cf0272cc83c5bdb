#pragma once

#include "engine/Engine.h"
#include "records/feedback/AppFeedback.h"

namespace Velquor {

class GiveFeedbackUI : public Component {
public:
    struct RequestFeedbackEventArgs {
        std::string FeedbackRequestUuid;
        VelquorShared::FeedbackRequestType FeedbackRequestType{};
        RequestFeedbackContext FeedbackContext;
    };

    static inline Event<RequestFeedbackEventArgs> RequestFeedback;
};

}  // namespace Velquor
