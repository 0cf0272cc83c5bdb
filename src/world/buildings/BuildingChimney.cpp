/*
 * Registers a component that only holds a smoke spawn point.
 */
#include "world/buildings/BuildingChimney.h"

namespace Velquor {

VQ_REGISTER(BuildingChimney);

}  // namespace Velquor
