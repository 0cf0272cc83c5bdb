#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Names an object and what it should face. It turns nothing itself.
class TransformLookAt : public Component {
public:
    Ref<Object> target;
    Ref<Object> objectToRotate;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, target, objectToRotate); }
};

}  // namespace Velquor
