#pragma once

#include "engine/Engine.h"
#include "services/localization/Scripts.h"

namespace Velquor {

class Font;

/// Which script each language is written in, and each script's font and direction.
class LocalizationFontSettings : public DataAsset {
public:
    struct LanguageScriptMapping {
        std::string languageCode;
        ScriptType scriptType{};

        void Describe(Fields& fields) { VQ_FIELDS(fields, languageCode, scriptType); }
    };

    struct FontAsset {
        ScriptType scriptType{};
        ScriptDirection scriptDirection{};
        AssetReference assetReference;

        void Describe(Fields& fields) { VQ_FIELDS(fields, scriptType, scriptDirection, assetReference); }
    };

    ScriptType defaultScriptType{};
    std::vector<LanguageScriptMapping> languageScriptMappings;
    /// The Latin font, which has no entry in `fontAssets` and is always there.
    Ref<Font> defaultFontAsset;
    std::vector<FontAsset> fontAssets;

    /// The code is compared exactly.
    ScriptType GetScriptType(std::string_view languageCode) const;
    std::optional<FontAsset> GetFontAsset(ScriptType scriptType) const;
    ScriptDirection GetScriptDirection(ScriptType scriptType) const;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
