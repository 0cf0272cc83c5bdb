/*
 * Looks for the canvas on its own object at creation and throws when there is none.
 */
#include "ui/common/placement/AssignCameraUI.h"

#include "engine/ui/Canvas.h"

namespace Velquor {

VQ_REGISTER(AssignCameraUI);

void AssignCameraUI::Created() {
    if (!Find<Canvas>())
        throw std::runtime_error("AssignCameraUI script needs a canvas component on the same sceneobject");
}

}  // namespace Velquor
