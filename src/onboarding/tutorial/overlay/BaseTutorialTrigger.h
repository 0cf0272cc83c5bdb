#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Decides when to ask for an overlay tutorial.
class BaseTutorialTrigger : public Component {
public:
    virtual std::string GetTutorialKey() const = 0;

protected:
    Task<> TriggerTutorial(float delay);
};

}  // namespace Velquor
