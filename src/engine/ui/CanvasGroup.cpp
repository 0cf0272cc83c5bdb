/*
 * Multiplies a group's alpha into the inherited tint and can turn hits off below it. The
 * interactable setting stays out of that state; AllowsInteraction finds it by climbing the
 * ancestors.
 */
#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Object& object) {
    const Ref<CanvasGroup> group = object.Find<CanvasGroup>();
    // One refusal settles it: an interactable group further in cannot lift it, and a disabled
    // group is passed over.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Affect(UiState& state) const {
    if (!IsEnabled()) return;
    state.tint.a *= alpha;
    state.takesHits &= blocksRaycasts;
}

void CanvasGroup::Describe(Fields& fields) {
    VQ_FIELDS(fields, alpha, interactable, blocksRaycasts);
}

}  // namespace Velquor
