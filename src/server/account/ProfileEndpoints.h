#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// The learner's own profile, and the languages to choose from.
namespace ProfileEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace ProfileEndpoints
}  // namespace Velquor::Server
