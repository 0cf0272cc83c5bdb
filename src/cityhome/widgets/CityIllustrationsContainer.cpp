/*
 * Finds a city's picture by scanning the list for the exact name. The first match wins, and an
 * unknown name gives nullopt.
 */
#include "cityhome/widgets/CityIllustrationsContainer.h"

namespace Velquor {

VQ_REGISTER(CityIllustrationsContainer);

std::optional<Sprite> CityIllustrationsContainer::GetIllustrationForCityName(std::string_view cityName) const {
    for (const CityIllustration& illustration : illustrations) {
        if (illustration.cityName == cityName) return illustration.sprite;
    }
    return std::nullopt;
}

}  // namespace Velquor
