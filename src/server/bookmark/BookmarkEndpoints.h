#pragma once

namespace Velquor::Server {

class LearnerRouter;

/// Saving, listing and suggesting words and phrases.
namespace BookmarkEndpoints {

void AddRoutes(LearnerRouter& router);

}  // namespace BookmarkEndpoints
}  // namespace Velquor::Server
