/*
 * Makes the object to turn a required field, while the speed may stay at its default.
 */
#include "ui/common/animation/RectRotator.h"

namespace Velquor {

VQ_REGISTER(RectRotator);

void RectRotator::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform);
    VQ_FIELDS(fields, rotateSpeed);
    fields.SetMissingText("RectRotator is missing required components");
}

}  // namespace Velquor
