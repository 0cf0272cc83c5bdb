#include "engine/Engine.h"

namespace Velquor {

/// Notes in the log that the globe's scene has started.
class HomeController : public Component {
    void FirstFrame() override { Log::Info("active profile? False"); }
};

VQ_REGISTER(HomeController);

}  // namespace Velquor
