#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// What the app itself knows about each city that the backend may offer.
class CityDataContainer : public DataAsset {
public:
    struct CityData {
        std::string cityKey;
        std::string illustrationUrl;
        std::string mapUrl;
        Sprite countryFlag;

        void Describe(Fields& fields) { VQ_FIELDS(fields, cityKey, illustrationUrl, mapUrl, countryFlag); }
    };

    /// Keys are case-sensitive.
    std::optional<CityData> GetCityDataForCityKey(std::string_view cityKey) const;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, data); }

    std::vector<CityData> data;
};

}  // namespace Velquor
