/*
 * Finds the script for a language code, and the font entry and direction for a script, by
 * searching lists in which the first match wins.
 */
#include "services/localization/LocalizationFontSettings.h"

#include "engine/text/Font.h"

namespace Velquor {

VQ_REGISTER(LocalizationFontSettings);

void LocalizationFontSettings::Describe(Fields& fields) {
    VQ_REQUIRED(fields, defaultFontAsset);
    VQ_FIELDS(fields, defaultScriptType, languageScriptMappings, fontAssets);
}

// A code that is not listed gets defaultScriptType.
ScriptType LocalizationFontSettings::GetScriptType(std::string_view languageCode) const {
    const auto mapping = std::ranges::find(languageScriptMappings, languageCode, &LanguageScriptMapping::languageCode);
    return mapping == languageScriptMappings.end() ? defaultScriptType : mapping->scriptType;
}

// Returns a copy, or nothing for a script without an entry. Latin is such a script, so callers
// handle it separately.
std::optional<LocalizationFontSettings::FontAsset> LocalizationFontSettings::GetFontAsset(ScriptType scriptType) const {
    const auto entry = std::ranges::find(fontAssets, scriptType, &FontAsset::scriptType);
    return entry == fontAssets.end() ? std::nullopt : std::optional(*entry);
}

// A script without an entry, such as Latin, counts as left to right.
ScriptDirection LocalizationFontSettings::GetScriptDirection(ScriptType scriptType) const {
    const auto entry = GetFontAsset(scriptType);
    return entry ? entry->scriptDirection : ScriptDirection::LeftToRight;
}

}  // namespace Velquor
