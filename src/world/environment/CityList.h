#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Names the cities to which something applies.
class CityList : public DataAsset {
public:
    const std::vector<std::string>& GetCityKeys() const { return cityKeys; }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, cityKeys); }

    std::vector<std::string> cityKeys;
};

}  // namespace Velquor
