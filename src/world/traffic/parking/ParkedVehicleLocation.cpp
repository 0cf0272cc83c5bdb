/*
 * Registers the two location types, which differ only in what the controllers search for.
 */
#include "world/traffic/parking/ParkedVehicleLocation.h"

namespace Velquor {

VQ_REGISTER(ParkedCarLocation);
VQ_REGISTER(ParkedBikeLocation);

}  // namespace Velquor
