#pragma once

#include "world/buildings/signs/LetteredSign.h"

namespace Velquor {

class CityLocalizedTextData;
struct EnvironmentInfo;

/// A sign that is lettered anew with each environment snapshot.
class CitySign : public LetteredSign {
protected:
    void Describe(Fields& fields) override;

private:
    void Created() override;
    virtual void HandleEnvironmentInitialized(const EnvironmentInfo& info) = 0;
};

/// The city's name as the backend sends it.
class CityNameLocalized : public CitySign {
public:
    void InitializeForCity(std::string cityName) { Write(std::move(cityName)); }

private:
    void HandleEnvironmentInitialized(const EnvironmentInfo& info) override;
};

/// The city's entry in a table of texts.
class CityNameLocalizedText : public CitySign {
public:
    void InitializeForCity(const std::string& cityKey);
    /// For authoring: shows the entry of `debugCityKey`.
    void DebugPreview();

private:
    void Describe(Fields& fields) override;
    void HandleEnvironmentInitialized(const EnvironmentInfo& info) override;

    Ref<CityLocalizedTextData> localizedText;
    std::string debugCityKey = "newYork";
};

}  // namespace Velquor
