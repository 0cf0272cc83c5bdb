#include "engine/ui/layout/ContentFitter.h"

namespace Velquor {

VQ_REGISTER(ContentFitter);

void ContentFitter::SetFits(bool fitsWidth, bool fitsHeight) {
    width = fitsWidth;
    height = fitsHeight;
    if (IsRunning()) Enabled();
}

void ContentFitter::Describe(Fields& fields) {
    VQ_FIELDS(fields, width, height);
}

void ContentFitter::Enabled() {
    // From now on the size is not the object's own, so a layout above it measures the content too.
    if (width) Self()->DriveSize(HORIZONTAL, Self()->Width());
    if (height) Self()->DriveSize(VERTICAL, Self()->Height());
    LayoutController::Enabled();
}

void ContentFitter::Apply() {
    if (IsPlacedByParent()) return;
    if (width) FitToContent(HORIZONTAL);
    if (height) FitToContent(VERTICAL);
}

}  // namespace Velquor
