#pragma once

#include "world/buildings/signs/CityLocalizedData.h"

namespace Velquor {

struct TextOption {
    static constexpr int BASE_WEIGHT = 10;

    Ref<CityLocalizedTextData> text;
    int prevalence = 0;

    int GetPrevalence() const { return prevalence; }
    void Describe(Fields& fields) { VQ_FIELDS(fields, text, prevalence); }
};

/// Draws by weight and without repeats while options that weigh anything are left, and then from all of them alike.
std::vector<std::string> DrawTexts(const std::vector<TextOption>& options, size_t count, const std::string& cityKey);

/// Logs an error when there is nothing to fill or to draw from.
bool CanDrawTexts(const std::vector<TextOption>& options, size_t count);

}  // namespace Velquor
