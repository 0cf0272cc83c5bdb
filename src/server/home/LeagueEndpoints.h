#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// The leagues, and what learners see of one another.
namespace LeagueEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace LeagueEndpoints
}  // namespace Velquor::Server
