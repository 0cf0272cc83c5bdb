/*
 * Registers the component that gives screen elements their ids.
 */
#include "onboarding/tutorial/overlay/UIElementIdentifier.h"

namespace Velquor {

VQ_REGISTER(UIElementIdentifier);

}  // namespace Velquor
