/*
 * Looks a flag up by scanning the asset's list. The first entry with the exact name wins, and an
 * unknown name gives nullopt.
 */
#include "cityhome/widgets/CityFlagsContainer.h"

namespace Velquor {

VQ_REGISTER(CityFlagsContainer);

std::optional<Sprite> CityFlagsContainer::GetFlagForCityName(std::string_view cityName) const {
    const auto flag = std::ranges::find(flags, cityName, &CityCountryFlag::cityName);
    if (flag == flags.end()) return std::nullopt;
    return flag->spriteFlag;
}

}  // namespace Velquor
