#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// The base for components that make variants of a template.
class BaseTemplateMaker : public Component {
public:
    virtual void Initialize() = 0;
    virtual void Randomize() = 0;
};

}  // namespace Velquor
