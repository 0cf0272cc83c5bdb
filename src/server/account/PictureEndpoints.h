#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// Profile pictures and the characters' portraits.
namespace PictureEndpoints {

/// Where uploads are served.
constexpr const char* PREFIX = "/pictures/";

void AddRoutes(LearnerRouter& router);

}  // namespace PictureEndpoints
}  // namespace Velquor::Server
