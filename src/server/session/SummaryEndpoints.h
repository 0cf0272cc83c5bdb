#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// Finishing a session, and looking back on it.
namespace SummaryEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace SummaryEndpoints
}  // namespace Velquor::Server
