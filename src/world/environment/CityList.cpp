#include "world/environment/CityList.h"

namespace Velquor {

VQ_REGISTER(CityList);

}  // namespace Velquor
