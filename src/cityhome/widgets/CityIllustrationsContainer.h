#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// Pictures of cities that come with the app, by the city's name.
class CityIllustrationsContainer : public DataAsset {
public:
    struct CityIllustration {
        Sprite sprite;
        std::string cityName;

        void Describe(Fields& fields) { VQ_FIELDS(fields, sprite, cityName); }
    };

    /// Names are case-sensitive.
    std::optional<Sprite> GetIllustrationForCityName(std::string_view cityName) const;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, illustrations); }

    std::vector<CityIllustration> illustrations;
};

}  // namespace Velquor
