#pragma once

#include "engine/Engine.h"

namespace Velquor {

class LanguageFlagUI;
class LanguageFlagsContainer;
class TextField;

/// The flags of a few languages, and the number of those left out.
class StackedLanguagesUI : public Component {
public:
    void Initialize(const std::vector<std::string>& languageCodes);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void AddFlag(const std::string& languageCode);

    Ref<LanguageFlagsContainer> languageFlagsContainer;
    int maxFlagsToShow = 3;
    Ref<LanguageFlagUI> languageTemplate;
    Ref<Object> languageContainer;
    /// Inside the container.
    Ref<TextField> moreLanguagesText;
};

}  // namespace Velquor
