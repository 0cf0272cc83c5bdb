#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// Choosing a city, and the two parts of its intro.
namespace IntroEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace IntroEndpoints
}  // namespace Velquor::Server
