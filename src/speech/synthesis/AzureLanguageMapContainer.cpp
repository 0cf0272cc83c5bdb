/*
 * Finds the cloud locale for a short language name in the asset's list by exact match; the first
 * of several equal names wins, and an unknown name gives no value.
 */
#include "speech/synthesis/AzureLanguageMapContainer.h"

namespace Velquor {

VQ_REGISTER(AzureLanguageMapContainer);

void AzureLanguageMapContainer::LanguageMapping::Describe(Fields& fields) {
    VQ_FIELDS(fields, shortName, azureLanguage);
}

void AzureLanguageMapContainer::Describe(Fields& fields) {
    VQ_FIELDS(fields, languageMap);
}

std::optional<std::string> AzureLanguageMapContainer::GetAzureLanguageCodeForShortName(
    std::string_view shortName) const {
    const auto mapping = std::ranges::find(languageMap, shortName, &LanguageMapping::shortName);
    if (mapping == languageMap.end()) return std::nullopt;
    return mapping->azureLanguage;
}

}  // namespace Velquor
