/*
 * Dresses a body in the looks of a character record: colours, hair, beard, eyes, facial detail and
 * head shape. `AdaptToCharacter` stores the record and then runs the steps, which all read it from
 * there. Colour changes made here go into copies of materials, so that bodies sharing a material
 * do not recolour each other. The facial detail and the hair material are loaded and may land
 * after the other steps; the detail is blended into a head texture that this component owns.
 */
#include "conversation/character/looks/CharacterLooksCustomizer.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "conversation/character/looks/KeyedOptions.h"
#include "conversation/character/looks/MaterialSlot.h"
#include "engine/render/SceneRenderer.h"
#include "services/DeviceHelper.h"
#include "ui/common/util/RendererHelper.h"

namespace Velquor {

using namespace VelquorShared;

namespace {

constexpr const char* BLENDSHAPE_NOSE_SMALL = "SHAPE_Nose_Small";
constexpr const char* BLENDSHAPE_NOSE_BIG = "SHAPE_Nose_Big";
constexpr const char* BLENDSHAPE_NOSE_POINT = "SHAPE_Nose_Point";
constexpr const char* BLENDSHAPE_CHEEK_BIG = "SHAPE_Cheek_Big";
constexpr const char* BLENDSHAPE_CHEEK_SMALL = "SHAPE_Cheek_Small";
constexpr const char* BLENDSHAPE_CHIN_BIG = "SHAPE_Chin_Big";
constexpr const char* BLENDSHAPE_EAR_BIG = "SHAPE_Ear_Big";
constexpr const char* BLENDSHAPE_LIPS_SMALL = "SHAPE_Lips_Small";
constexpr const char* BLENDSHAPE_ELDER_EFFECT = "SHAPE_Elder";
constexpr const char* BLENDSHAPE_EYEBROW_BIG = "Eyebrow_Big";

// The weight, out of 100, that a value of 1 in the record gives.
constexpr float NOSE_SMALL_MAX = 90;
constexpr float NOSE_BIG_MAX = 90;
constexpr float NOSE_POINT_MAX = 90;
constexpr float CHEEK_BIG_MAX = 60;
constexpr float CHEEK_SMALL_MAX = 90;
constexpr float CHIN_BIG_MAX = 50;
constexpr float EAR_BIG_MAX = 90;
constexpr float LIPS_SMALL_MAX = 100;
constexpr float ELDER_EFFECT_MAX = 100;
constexpr float EYEBROW_BIG_MAX = 100;

/// Swaps the renderer's material that is named like `reference` for a changed copy.
template <class Change>
void ChangeMaterial(Ref<Renderer> renderer, const MaterialPtr& reference, Change change) {
    // The search starts from what the renderer wears now, not from `reference` itself, so changes
    // add up: the blended head texture goes onto a copy that already has the skin colour.
    const MaterialPtr current = RendererHelper::GetMaterialFromRenderer(renderer, reference);
    if (!current) return;
    const MaterialPtr copy = current->Copy();
    change(copy);
    RendererHelper::ReplaceMaterialInRenderer(renderer, copy);
}

void Recolor(Ref<Renderer> renderer, const MaterialPtr& reference, const std::string& colorHex) {
    ChangeMaterial(renderer, reference,
                   [&](const MaterialPtr& copy) { RendererHelper::ReplaceMaterialColor(copy, colorHex); });
}

}  // namespace

VQ_REGISTER(CharacterLooksCustomizer);

void CharacterLooksCustomizer::Describe(Fields& fields) {
    VQ_FIELDS(fields, availableHairstyles, availableBeardstyles, availableFacialDetails);
    VQ_FIELDS(fields, HeadRenderer, BeardRenderer, SkinRenderers, EyeRenderers, EyebrowsRenderer);
    VQ_FIELDS(fields, HeadMaterial, EyebrowsMaterial, HeadBlendMaterial);
    // The head, eyebrow and blend materials above may be unset and are tested where they are used.
    // `SkinMaterial`, `EyeMaterial` and `HairPlaceholderMaterial` are used without a test.
    VQ_REQUIRED(fields, SkinMaterial, EyeMaterial, TransparentMaterial, HairPlaceholderMaterial);
}

void CharacterLooksCustomizer::AdaptToCharacter(const CharacterGameDto& character) {
    // Has to come first, as every step below reads the stored looks.
    _characterLooksDto = character.CharacterLooks;
    ApplySkin();
    // Not awaited, so hair and the rest do not wait for the texture. It follows the skin, whose
    // colour is then already on the head material.
    ApplyFacialDetail();
    ApplyHair();
    ApplyEyebrows();
    ApplyBeard();
    ApplyEyes();
    ApplyHeadShape();
}

void CharacterLooksCustomizer::DisableAllHairstyles() {
    for (const HairstyleOption& style : availableHairstyles) {
        if (style.object) style.object->SetActive(false);
    }
}

bool CharacterLooksCustomizer::CheckHeadIsSet() const {
    const bool isSet = HeadRenderer && HeadMaterial;
    // Both the skin and the facial detail ask, so an unset head warns twice for each character.
    if (!isSet) Log::Warning("HeadRenderer or HeadMaterial not set");
    return isSet;
}

void CharacterLooksCustomizer::ApplySkin() {
    for (const Ref<Renderer>& skin : SkinRenderers) Recolor(skin, SkinMaterial, _characterLooksDto.SkinColorHex);
    if (CheckHeadIsSet()) Recolor(HeadRenderer, HeadMaterial, _characterLooksDto.SkinColorHex);
}

Task<> CharacterLooksCustomizer::ApplyFacialDetail() {
    // A missing key and an empty one both mean no detail, and end the step without a message of
    // their own.
    const std::string key = _characterLooksDto.FacialDetailKey.value_or("");
    if (!CheckHeadIsSet() || key.empty()) co_return;

    const auto detail = std::ranges::find(availableFacialDetails, key, &FacialDetailOption::key);
    if (detail == availableFacialDetails.end()) co_return Log::Warning("No facial detail found for key {}", key);
    // Tested before the load, so that these devices do not fetch a texture they will not show.
    if (DeviceHelper::IsAndroid() && DeviceHelper::IsAdreno505or506Gpu()) {
        co_return Log::Info("Adreno 505 or 506 GPU detected, skipping facial detail texture");
    }

    const auto loaded =
        co_await GameManager::Instance->AssetLoadingManager->Load<Ref<Texture>>(detail->textureReference);
    if (loaded.Success) {
        BlendIntoHead(loaded.Asset);
    } else {
        Log::Error("CharacterLooksCustomizer: Failed to load facial detail texture: {}", loaded.Error);
    }
}

void CharacterLooksCustomizer::BlendIntoHead(Ref<Texture> detail) {
    const MaterialPtr head = RendererHelper::GetMaterialFromRenderer(HeadRenderer, HeadMaterial);
    // A missing material or base texture ends the blend silently; an unsupported shader and a
    // failed blit are logged.
    if (!head || !head->MainTexture() || !HeadBlendMaterial) return;
    if (!SceneRenderer::IsSupported(HeadBlendMaterial->shader))
        return Log::Error("Shader not supported on this device");

    // The textures go into a copy, which leaves the shared blend material as it was authored.
    const MaterialPtr blend = HeadBlendMaterial->Copy();
    blend->SetTexture("_BaseTex", head->MainTexture());
    blend->SetTexture("_DetailTex", detail);
    std::unique_ptr<Texture> blended = blend->Blit();
    // Leaves before the head is touched, so after a failed blit it keeps the texture it had.
    if (!blended || blended->Width() == 0) return Log::Error("Blit operation failed or RenderTexture is empty");

    ChangeMaterial(HeadRenderer, HeadMaterial, [&](const MaterialPtr& copy) { copy->SetMainTexture(blended.get()); });
    // The material was given a bare pointer, so this member keeps the texture alive. The move
    // comes last for two reasons: it frees the previous blend, which the head wore until the line
    // above, and it empties `blended`, which the lambda there still reads.
    _blendedHeadTexture = std::move(blended);
}

void CharacterLooksCustomizer::ApplyHair() {
    // Without this, the hair of an earlier character would stay visible beside the new one.
    DisableAllHairstyles();
    const HairstyleOption& style =
        OptionOrFirst(availableHairstyles, _characterLooksDto.HairStyleKey, "No hairstyle found for key ");
    if (style.object) style.object->SetActive(true);
    // A style without a renderer or a material to load is complete once its object is on.
    if (!style.renderer || !style.materialReference) return;

    // The placeholder takes the hair colour only once the load has failed.
    const MaterialSlot slot{style.renderer};
    const std::string color = _characterLooksDto.HairColorHex;
    slot.Show(HairPlaceholderMaterial);
    // The callback may run when this method has long returned and another character's looks are
    // stored, so it holds its own slot and colour.
    LoadIntoSlot(slot, style.materialReference, color, [slot, color](const std::string& error) {
        Log::Error("CharacterLooksCustomizer: Failed to load hair material: {}", error);
        slot.Tint(color);
    });
}

void CharacterLooksCustomizer::ApplyEyebrows() {
    if (!EyebrowsRenderer || !EyebrowsMaterial) return Log::Warning("Eyebrows renderer or material not set");
    Recolor(EyebrowsRenderer, EyebrowsMaterial, _characterLooksDto.HairColorHex);
}

void CharacterLooksCustomizer::ApplyBeard() {
    if (!BeardRenderer) return;
    const BeardstyleOption& style = OptionOrFirst(availableBeardstyles, _characterLooksDto.BeardStyleKey.value_or(""),
                                                  "No beardstyle found for key ");
    // A style without materials leaves the renderer as it is and does not switch it on.
    if (style.materials.empty()) return;

    // The list is a copy whose entries are replaced one by one, so the authored option keeps its
    // own materials.
    std::vector<MaterialPtr> materials = style.materials;
    for (MaterialPtr& material : materials) {
        // Such a material keeps its place in the list but is neither copied nor coloured. Of
        // "Beard" and "Transparent", the first becomes a tinted copy and the second is passed on
        // as it is.
        if (material->Name().find("Transparent") != std::string::npos) continue;
        material = material->Copy();
        RendererHelper::ReplaceMaterialColor(material, _characterLooksDto.HairColorHex);
    }
    BeardRenderer->SetMaterials(std::move(materials));
    // Switched on last, so that the beard does not appear in its former materials.
    BeardRenderer->Self()->SetActive(true);
}

void CharacterLooksCustomizer::ApplyEyes() {
    for (const Ref<Renderer>& eye : EyeRenderers) {
        ChangeMaterial(eye, EyeMaterial, [this](const MaterialPtr& copy) {
            // Eyes take their colour as emission, unlike skin, eyebrows and beard, which change
            // the material's colour.
            RendererHelper::ReplaceMaterialEmissionColor(copy, _characterLooksDto.EyeColorHex);
        });
    }
}

void CharacterLooksCustomizer::ApplyHeadShape() {
    const CharacterLooksDto& looks = _characterLooksDto;
    const auto set = [](Ref<SkinnedMeshRenderer> renderer, const char* shape, float weight) {
        // Beard and eyebrows are optional, so a shape for a missing renderer is skipped.
        if (renderer) RendererHelper::SetBlendShapeToValue(renderer, shape, weight);
    };

    set(HeadRenderer, BLENDSHAPE_NOSE_BIG, looks.HeadNoseSize * NOSE_BIG_MAX);
    set(HeadRenderer, BLENDSHAPE_NOSE_SMALL, looks.HeadNoseLength * NOSE_SMALL_MAX);
    set(HeadRenderer, BLENDSHAPE_NOSE_POINT, looks.HeadNosePointiness * NOSE_POINT_MAX);
    set(HeadRenderer, BLENDSHAPE_EAR_BIG, looks.HeadEarSize * EAR_BIG_MAX);
    set(HeadRenderer, BLENDSHAPE_LIPS_SMALL, looks.HeadLipsSize * LIPS_SMALL_MAX);
    set(EyebrowsRenderer, BLENDSHAPE_EYEBROW_BIG, looks.HeadEyebrowSize * EYEBROW_BIG_MAX);
    // The beard gets the same weights as the head, so that it follows the jaw beneath it. Cheek
    // size has a sign, which picks the shape: 0.5 gives big 30 and small 0, while -0.5 gives big 0
    // and small 45. Writing the zero as well clears what an earlier character left there.
    for (const Ref<SkinnedMeshRenderer>& jaw : {HeadRenderer, BeardRenderer}) {
        set(jaw, BLENDSHAPE_CHEEK_BIG, std::max(looks.HeadCheekSize, 0.0f) * CHEEK_BIG_MAX);
        set(jaw, BLENDSHAPE_CHEEK_SMALL, std::max(-looks.HeadCheekSize, 0.0f) * CHEEK_SMALL_MAX);
        set(jaw, BLENDSHAPE_CHIN_BIG, looks.HeadChinSize * CHIN_BIG_MAX);
        set(jaw, BLENDSHAPE_ELDER_EFFECT, looks.HeadElderEffect * ELDER_EFFECT_MAX);
    }
}

}  // namespace Velquor
