#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// The flag of each language, by a short name such as "en". An unknown language has none.
class LanguageFlagsContainer : public DataAsset {
public:
    Sprite GetFlagForShortName(std::string_view shortName) const;

private:
    struct LanguageFlag {
        Sprite spriteFlag;
        std::string shortName;

        void Describe(Fields& fields) { VQ_FIELDS(fields, spriteFlag, shortName); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, flags); }

    std::vector<LanguageFlag> flags;
};

}  // namespace Velquor
