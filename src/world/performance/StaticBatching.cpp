/*
 * Batches the meshes below its object after a wait of ten frames, started by the first frame, the
 * environment's event or a direct call.
 */
#include "world/performance/StaticBatching.h"

#include "engine/render/mesh/MeshMerging.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

constexpr int SETTLING_FRAMES = 10;

}  // namespace

VQ_REGISTER(StaticBatching);

void StaticBatching::Describe(Fields& fields) {
    VQ_FIELDS(fields, RunOnStart, RunOnEnvironmentInitialized);
}

void StaticBatching::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, [this] {
        // The flag is read when the event is raised, not when listening begins.
        if (RunOnEnvironmentInitialized) EnableStaticBatching();
    });
}

void StaticBatching::FirstFrame() {
    if (RunOnStart) EnableStaticBatching();
}

Task<> StaticBatching::EnableStaticBatching() {
    co_await Frames(SETTLING_FRAMES);
    BatchStaticMeshes(Self());
}

}  // namespace Velquor
