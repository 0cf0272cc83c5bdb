#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TutorialHintCanvasController : public Component {
public:
    Event<> OnShow;
    Event<> OnHide;
};

}  // namespace Velquor
