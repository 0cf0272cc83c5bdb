#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// The flag of each city's country, by the city's name.
class CityFlagsContainer : public DataAsset {
public:
    struct CityCountryFlag {
        Sprite spriteFlag;
        std::string cityName;

        void Describe(Fields& fields) { VQ_FIELDS(fields, spriteFlag, cityName); }
    };

    /// Names are case-sensitive.
    std::optional<Sprite> GetFlagForCityName(std::string_view cityName) const;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, flags); }

    std::vector<CityCountryFlag> flags;
};

}  // namespace Velquor
