/*
 * Finds the layout hints of an object and clamps sizes to them, with one shared set of defaults
 * where no enabled element exists, so callers need no null check.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Velquor {

VQ_REGISTER(LayoutElement);

const LayoutElement& LayoutElement::Of(const Object& object) {
    static const LayoutElement defaults;
    const Ref<LayoutElement> element = object.Find<LayoutElement>();
    return element && element->IsEnabled() ? *element : defaults;
}

float LayoutElement::Limit(int axis, float size) const {
    // With limits of 50 to 30, a size of 40 becomes 30, then 50.
    return std::max(Min(axis), std::min(size, axis == HORIZONTAL ? maxWidth : maxHeight));
}

void LayoutElement::Describe(Fields& fields) {
    VQ_FIELDS(fields, minWidth, minHeight, maxWidth, maxHeight, preferredWidth, preferredHeight, flex, ignore);
}

}  // namespace Velquor
