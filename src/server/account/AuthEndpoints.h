#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// Registering, signing in and renewing tokens.
namespace AuthEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace AuthEndpoints
}  // namespace Velquor::Server
