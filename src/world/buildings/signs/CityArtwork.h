#pragma once

// Pictures on walls, loaded by address. An address without a scheme lies below the backend's static assets.

#include "engine/Engine.h"

namespace Velquor {

class CityLocalizedArtworkData;

/// The same picture in every city.
class CityArtwork : public Component {
public:
    void Initialize();

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { Initialize(); }

    Ref<Object> pictureTransform;
    std::string imageUrl;
};

/// A picture of the city of the session, the intro or the city home.
class CityLocalizedArtwork : public Component {
public:
    void InitializeForCity(const std::string& cityKey);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Object> pictureTransform;
    Ref<CityLocalizedArtworkData> localizedArtwork;
};

}  // namespace Velquor
