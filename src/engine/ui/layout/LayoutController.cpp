#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Velquor {
namespace {

/// Each round settles at least one more level of nesting. What is left, such as a cycle, waits for the next frame.
constexpr int MAX_ROUNDS = 32;

std::vector<Ref<LayoutController>> pending;
bool isApplying = false;
int64_t appliedCount = 0;

int DepthOf(const Ref<LayoutController>& controller) {
    int depth = 0;
    for (Ref<Object> object = controller->Self(); object; object = object->Parent()) ++depth;
    return depth;
}

const FrameHook APPLY_LAYOUT(FramePhase::Layout, LayoutController::ApplyPending);

}  // namespace

void LayoutController::ApplyPending() {
    if (std::exchange(isApplying, true)) return;
    for (int round = 0; round < MAX_ROUNDS && !pending.empty(); ++round) {
        std::vector<Ref<LayoutController>> controllers = std::exchange(pending, {});
        std::erase(controllers, nullptr);
        std::ranges::stable_sort(controllers, {}, DepthOf);
        for (const Ref<LayoutController>& controller : controllers) {
            if (controller && controller->IsRunning()) {
                ++appliedCount;
                Guarded([&] { controller->Apply(); });
            }
            // Only now, because resizing its own object must not make a controller wait again.
            if (controller) controller->_isPending = false;
        }
    }
    isApplying = false;
}

int64_t LayoutController::AppliedCount() {
    return appliedCount;
}

void LayoutController::RequestApply() {
    if (IsRunning() && !std::exchange(_isPending, true)) pending.emplace_back(this);
}

bool LayoutController::IsPlacedByParent() const {
    const Ref<Object> parent = Self()->Parent();
    const Ref<LayoutGroup> group = parent ? parent->Find<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && !LayoutElement::Of(*Self()).IsIgnored();
}

void LayoutController::FitToContent(int axis) {
    Object& self = *Self();
    if (const auto size = Layout::ContentSize(self, axis, self.Width())) self.DriveSize(axis, *size);
}

}  // namespace Velquor
