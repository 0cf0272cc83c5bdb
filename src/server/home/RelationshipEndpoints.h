#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// The characters whom the learner has met, and their messages.
namespace RelationshipEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace RelationshipEndpoints
}  // namespace Velquor::Server
