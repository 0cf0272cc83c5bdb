#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

class BuildConfig;
class Image;

/// Emoji icons by key, from the static-asset server.
class EmojiIconContainer : public DataAsset {
public:
    std::string GetUrlForEmojiIcon(std::string_view key) const;
    /// The image is off until the icon, or the fallback, is in place. Of several loads into one image the last counts.
    void LoadEmojiIconIntoImage(std::string_view key, Ref<Image> targetImage) const;

private:
    void Describe(Fields& fields) override;

    Sprite fallbackIcon;
    std::string assetDirectory;
    Ref<BuildConfig> buildConfig;
};

}  // namespace Velquor
