#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// The cloud speech service's locale for each language of the app.
class AzureLanguageMapContainer : public DataAsset {
public:
    struct LanguageMapping {
        std::string shortName;
        std::string azureLanguage;

        void Describe(Fields& fields);
    };

    std::optional<std::string> GetAzureLanguageCodeForShortName(std::string_view shortName) const;

private:
    void Describe(Fields& fields) override;

    std::vector<LanguageMapping> languageMap;
};

}  // namespace Velquor
