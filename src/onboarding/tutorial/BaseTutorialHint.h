#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// One way of drawing the learner's attention. A repeated call changes nothing.
class BaseTutorialHint : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Velquor
