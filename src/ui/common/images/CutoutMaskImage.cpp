/*
 * Registers both image types; their behaviour is set in the constructor.
 */
#include "ui/common/images/CutoutMaskImage.h"

namespace Velquor {

VQ_REGISTER(CutoutMaskImage);
VQ_REGISTER(InverseMaskImage);

}  // namespace Velquor
