/*
 * Declares a component that shows one text out of a weighted list, chosen again at each
 * environment event.
 */
#pragma once

#include "world/buildings/signs/CityLocalizedData.h"

namespace Velquor {

class TextLocalizationFixer;

/// One line, drawn by weight at each environment snapshot.
class RandomLocalizedTextFromList : public Component {
public:
    void InitializeForCity(const std::string& cityKey);

private:
    struct Option {
        Ref<CityLocalizedTextData> text;
        int prevalance = 0;

        int GetPrevalence() const { return prevalance; }
        void Describe(Fields& fields) { VQ_FIELDS(fields, text, prevalance); }
    };

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    // The fixer takes the text itself, so no separate text field is kept here.
    Ref<TextLocalizationFixer> text;
    std::vector<Option> textOptions;
};

}  // namespace Velquor
