#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Deactivates its object unless the interface lies in the world, as a headset's does.
class Wrapper3DUI : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, content); }
    void Created() override;

    /// Switched in place of the object itself. Authored inactive, its components are never created on the other device,
    /// and so do not listen there either.
    Ref<Object> content;
};

}  // namespace Velquor
