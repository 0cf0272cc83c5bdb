#pragma once

#include "world/buildings/signs/LetteredSign.h"

namespace Velquor {

class CityLocalizedTextData;
class Renderer;

/// A shop's name in the city's language. It keeps its authored text until its building initialises it.
class LocalizedShopSign : public LetteredSign {
public:
    void Initialize(const std::string& cityKey);
    Ref<Renderer> GetIconRenderer() const { return iconRenderer; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Renderer> iconRenderer;
    Ref<CityLocalizedTextData> localizedSignTextData;
};

}  // namespace Velquor
