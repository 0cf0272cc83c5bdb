#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// The figures, the history and the streak of the selected city.
namespace StatisticsEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace StatisticsEndpoints
}  // namespace Velquor::Server
