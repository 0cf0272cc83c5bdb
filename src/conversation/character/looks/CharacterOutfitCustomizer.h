#pragma once

#include "engine/render/SkinnedMeshRenderer.h"

namespace VelquorShared {
struct CharacterGameDto;
}

namespace Velquor {

class CharacterLooksCustomizer;

/// Dresses a body in the outfit of a character record. Run it once, after the looks have been applied.
class CharacterOutfitCustomizer : public Component {
public:
    using Renderers = std::vector<Ref<SkinnedMeshRenderer>>;

    struct OutfitItemOption {
        std::string key;
        Ref<SkinnedMeshRenderer> renderer;
        AssetReference materialReference;
        /// The pieces of skin that the garment leaves bare, and those that it covers.
        Renderers necessarySkinRenderers;
        Renderers unnecessarySkinRenderers;

        void Describe(Fields& fields);
    };

    struct FeetOutfitItemOption : OutfitItemOption {
        /// For the second slot, which is not tinted.
        AssetReference materialSecondaryReference;

        void Describe(Fields& fields);
    };

    struct HatOutfitItemOption : OutfitItemOption {
        /// For the second slot: the hair that shows below the hat, in place of the hair style.
        AssetReference materialHairReference;

        void Describe(Fields& fields);
    };

    void AdaptToCharacter(const VelquorShared::CharacterGameDto& character);

private:
    using OptionalText = std::optional<std::string>;

    void Describe(Fields& fields) override;

    template <class Option>
    void ApplySlot(const Renderers& renderers, const std::vector<Option>& options, const OptionalText& key,
                   const OptionalText& colorHex);
    void Wear(const OutfitItemOption& item, const OptionalText& colorHex);
    void Wear(const FeetOutfitItemOption& shoes, const OptionalText& colorHex);
    void Wear(const HatOutfitItemOption& hat, const OptionalText& colorHex);

    Ref<CharacterLooksCustomizer> characterLooksCustomizer;
    MaterialPtr placeholderMaterial;
    std::vector<OutfitItemOption> availableChestItems;
    std::vector<OutfitItemOption> availableOuterwearItems;
    std::vector<OutfitItemOption> availableLegsItems;
    std::vector<FeetOutfitItemOption> availableFeetItems;
    std::vector<OutfitItemOption> availableGlassesItems;
    std::vector<OutfitItemOption> availableNeckAccessoryItems;
    std::vector<HatOutfitItemOption> availableHatItems;
    std::vector<OutfitItemOption> availableGlovesItems;
    Renderers ChestItemRenderers;
    Renderers OuterwearItemRenderers;
    Renderers LegsItemRenderers;
    Renderers FeetItemRenderers;
    Renderers GlassesItemRenderers;
    Renderers NeckAccessoryItemRenderers;
    Renderers HatItemRenderers;
    Renderers GlovesItemRenderers;
    /// Hidden unless a garment needs them.
    Renderers OutfitSpecificSkinRenderers;
};

}  // namespace Velquor
