#include "conversation/session/SessionState.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {
namespace {

/// Has the phone camera orbit the target on its object, in a scene that no session runs in.
class OrbitAtStart : public Component {
    void FirstFrame() override { SessionState::OnChooseCharacterCameraTargetSet.Raise(Require<CameraMobileTarget>()); }
};

VQ_REGISTER(OrbitAtStart);

}  // namespace
}  // namespace Velquor
