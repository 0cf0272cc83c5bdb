#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// What learners tell the team, and the team's requests and messages.
namespace FeedbackEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace FeedbackEndpoints
}  // namespace Velquor::Server
