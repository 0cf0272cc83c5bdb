#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// What one sign says in each city.
class CityLocalizedTextData : public DataAsset {
public:
    /// "???" when the city's first entry is empty, or when it has none.
    std::string GetTextForCityKey(const std::string& cityKey) const;

private:
    struct LocalizedText {
        std::string cityKey;
        std::string text;

        void Describe(Fields& fields) { VQ_FIELDS(fields, cityKey, text); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, localizedTexts); }

    std::vector<LocalizedText> localizedTexts;
};

/// What one picture frame shows in each city.
class CityLocalizedArtworkData : public DataAsset {
public:
    /// None when the city's first entry is empty, or when it has none.
    std::optional<std::string> GetImageUrlForCityKey(const std::string& cityKey) const;

private:
    struct LocalizedArtwork {
        std::string cityKey;
        std::string imageUrl;

        void Describe(Fields& fields) { VQ_FIELDS(fields, cityKey, imageUrl); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, localizedArtworks); }

    std::vector<LocalizedArtwork> localizedArtworks;
};

}  // namespace Velquor
