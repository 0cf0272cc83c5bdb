#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// The overview of the selected city, its levels and its difficulty.
namespace CityHomeEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace CityHomeEndpoints
}  // namespace Velquor::Server
