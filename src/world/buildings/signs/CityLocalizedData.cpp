/*
 * Looks up a city's text or image address by a linear search for its exact key.
 */
#include "world/buildings/signs/CityLocalizedData.h"

namespace Velquor {

VQ_REGISTER(CityLocalizedArtworkData);
VQ_REGISTER(CityLocalizedTextData);

std::string CityLocalizedTextData::GetTextForCityKey(const std::string& cityKey) const {
    // The search stops at the first match, so a later entry with the same key is not read, even
    // when the first is empty.
    const auto found = std::ranges::find(localizedTexts, cityKey, &LocalizedText::cityKey);
    return found == localizedTexts.end() || found->text.empty() ? "???" : found->text;
}

std::optional<std::string> CityLocalizedArtworkData::GetImageUrlForCityKey(const std::string& cityKey) const {
    const auto found = std::ranges::find(localizedArtworks, cityKey, &LocalizedArtwork::cityKey);
    if (found == localizedArtworks.end() || found->imageUrl.empty()) return std::nullopt;
    return found->imageUrl;
}

}  // namespace Velquor
