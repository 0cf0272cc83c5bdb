#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// The icon of each character role, and one for all others.
class RoleIconContainer : public DataAsset {
public:
    Sprite GetIconForKey(std::string_view key) const;

private:
    struct RoleIcon {
        Sprite sprite;
        std::string key;

        void Describe(Fields& fields) { VQ_FIELDS(fields, sprite, key); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, icons, fallbackIcon); }

    std::vector<RoleIcon> icons;
    Sprite fallbackIcon;
};

}  // namespace Velquor
