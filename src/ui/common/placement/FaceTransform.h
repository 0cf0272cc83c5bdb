#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Turns a panel so that it is read from a target's side, with its top towards -X: for one that lies along a hand.
class FaceTransform : public Component {
public:
    Ref<Object> target;
    bool isEnabled = true;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, target, isEnabled); }
    void FixedStep() override;
};

}  // namespace Velquor
