#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/character/Character.h"

namespace Velquor {

/// Gives a body the skin, face, hair and beard of a character record. Run it once, on a new body.
class CharacterLooksCustomizer : public Component {
public:
    struct HairstyleOption {
        std::string key;
        /// None for a bald head.
        Ref<Object> object;
        Ref<Renderer> renderer;
        AssetReference materialReference;

        void Describe(Fields& fields) { VQ_FIELDS(fields, key, object, renderer, materialReference); }
    };

    struct BeardstyleOption {
        std::string key;
        /// One for each slot of the beard. Those named "Transparent" hide their part of it.
        std::vector<MaterialPtr> materials;

        void Describe(Fields& fields) { VQ_FIELDS(fields, key, materials); }
    };

    struct FacialDetailOption {
        std::string key;
        AssetReference textureReference;

        void Describe(Fields& fields) { VQ_FIELDS(fields, key, textureReference); }
    };

    void AdaptToCharacter(const VelquorShared::CharacterGameDto& character);
    void DisableAllHairstyles();

    const VelquorShared::CharacterLooksDto& GetCharacterLooksDto() const { return _characterLooksDto; }
    const MaterialPtr& GetTransparentMaterial() const { return TransparentMaterial; }
    const MaterialPtr& GetHairPlaceholderMaterial() const { return HairPlaceholderMaterial; }

private:
    void Describe(Fields& fields) override;

    bool CheckHeadIsSet() const;
    void ApplySkin();
    Task<> ApplyFacialDetail();
    void BlendIntoHead(Ref<Texture> detail);
    void ApplyHair();
    void ApplyEyebrows();
    void ApplyBeard();
    void ApplyEyes();
    void ApplyHeadShape();

    std::vector<HairstyleOption> availableHairstyles;
    std::vector<BeardstyleOption> availableBeardstyles;
    std::vector<FacialDetailOption> availableFacialDetails;
    Ref<SkinnedMeshRenderer> HeadRenderer;
    Ref<SkinnedMeshRenderer> BeardRenderer;
    std::vector<Ref<Renderer>> SkinRenderers;
    std::vector<Ref<Renderer>> EyeRenderers;
    Ref<SkinnedMeshRenderer> EyebrowsRenderer;
    /// These four only name the material to recolour on each renderer.
    MaterialPtr SkinMaterial;
    MaterialPtr HeadMaterial;
    MaterialPtr EyeMaterial;
    MaterialPtr EyebrowsMaterial;
    MaterialPtr HeadBlendMaterial;
    MaterialPtr TransparentMaterial;
    MaterialPtr HairPlaceholderMaterial;

    VelquorShared::CharacterLooksDto _characterLooksDto;
    std::unique_ptr<Texture> _blendedHeadTexture;
};

}  // namespace Velquor
