#pragma once

#include "world/buildings/signs/TextOption.h"

namespace Velquor {

class TextLocalizationFixer;

/// Several lines, such as a menu's, filled with other texts at each environment snapshot.
class RandomLocalizedTextFromPool : public Component {
public:
    void InitializeForCity(const std::string& cityKey);

private:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    std::vector<Ref<TextLocalizationFixer>> textsToFill;
    std::vector<TextOption> textOptions;
};

}  // namespace Velquor
