/*
 * Finds a city by key in a linear search and returns a copy of the first match, or nullopt without
 * one.
 */
#include "cityhome/globe/CityDataContainer.h"

namespace Velquor {

VQ_REGISTER(CityDataContainer);

std::optional<CityDataContainer::CityData> CityDataContainer::GetCityDataForCityKey(std::string_view cityKey) const {
    const auto found = std::ranges::find(data, cityKey, &CityData::cityKey);
    return found == data.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Velquor
