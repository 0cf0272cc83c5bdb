#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// Starting, resuming and discarding a session, and choosing whom to talk to about what.
namespace SessionEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace SessionEndpoints
}  // namespace Velquor::Server
