/*
 * Dresses a body slot by slot. AdaptToCharacter hides the shared skin pieces, then ApplySlot hides
 * the garments of one slot, finds the option for the record's key, shows it and applies its skin
 * lists. The slots run in a fixed order, so a later one has the last word on a skin piece that two
 * of them name. Wear shows a placeholder until the real material has loaded, and its overloads for
 * shoes and hats also fill a second material slot. Hats read the hair from the looks customizer,
 * which must hold the character's looks by then.
 */
#include "conversation/character/looks/CharacterOutfitCustomizer.h"

#include "conversation/character/looks/CharacterLooksCustomizer.h"
#include "conversation/character/looks/KeyedOptions.h"
#include "conversation/character/looks/MaterialSlot.h"

namespace Velquor {

using namespace VelquorShared;

namespace {

constexpr int SECOND_SLOT = 1;

void SetShown(const CharacterOutfitCustomizer::Renderers& renderers, bool isShown) {
    for (const auto& renderer : renderers) renderer->Self()->SetActive(isShown);
}

auto ReportFailure(std::string key) {
    return [key](const std::string&) { Log::Error("CharacterOutfitCustomizer: Failed to load material for {}", key); };
}

/// A key that the backend left out arrives as an empty text where the record does not allow null.
std::optional<std::string> UnlessEmpty(const std::string& key) {
    return key.empty() ? std::nullopt : std::optional(key);
}

}  // namespace

VQ_REGISTER(CharacterOutfitCustomizer);

void CharacterOutfitCustomizer::OutfitItemOption::Describe(Fields& fields) {
    VQ_FIELDS(fields, key, renderer, materialReference, necessarySkinRenderers, unnecessarySkinRenderers);
}

void CharacterOutfitCustomizer::FeetOutfitItemOption::Describe(Fields& fields) {
    OutfitItemOption::Describe(fields);
    VQ_FIELDS(fields, materialSecondaryReference);
}

void CharacterOutfitCustomizer::HatOutfitItemOption::Describe(Fields& fields) {
    OutfitItemOption::Describe(fields);
    VQ_FIELDS(fields, materialHairReference);
}

void CharacterOutfitCustomizer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, characterLooksCustomizer, placeholderMaterial);
    fields.SetMissingText("CharacterOutfitCustomizer: CharacterLooksCustomizer is null");
    VQ_FIELDS(fields, availableChestItems, availableOuterwearItems, availableLegsItems, availableFeetItems,
              availableGlassesItems, availableNeckAccessoryItems, availableHatItems, availableGlovesItems);
    VQ_FIELDS(fields, ChestItemRenderers, OuterwearItemRenderers, LegsItemRenderers, FeetItemRenderers,
              GlassesItemRenderers, NeckAccessoryItemRenderers, HatItemRenderers, GlovesItemRenderers,
              OutfitSpecificSkinRenderers);
}

void CharacterOutfitCustomizer::AdaptToCharacter(const CharacterGameDto& character) {
    const CharacterOutfitDto& outfit = character.CharacterOutfit;
    // This has to come before the slots: they turn on the pieces that their garments leave bare,
    // and hiding the pieces afterwards would undo that.
    SetShown(OutfitSpecificSkinRenderers, false);
    ApplySlot(ChestItemRenderers, availableChestItems, UnlessEmpty(outfit.ChestKey), outfit.ChestColorHex);
    ApplySlot(OuterwearItemRenderers, availableOuterwearItems, outfit.OuterwearKey, outfit.OuterwearColorHex);
    ApplySlot(LegsItemRenderers, availableLegsItems, outfit.LegsKey, outfit.LegsColorHex);
    ApplySlot(FeetItemRenderers, availableFeetItems, UnlessEmpty(outfit.FeetKey), outfit.FeetColorHex);
    ApplySlot(GlassesItemRenderers, availableGlassesItems, outfit.GlassesKey, outfit.GlassesColorHex);
    ApplySlot(NeckAccessoryItemRenderers, availableNeckAccessoryItems, outfit.NeckAccessoryKey,
              outfit.NeckAccessoryColorHex);
    ApplySlot(HatItemRenderers, availableHatItems, outfit.HatKey, outfit.HatColorHex);
    ApplySlot(GlovesItemRenderers, availableGlovesItems, outfit.GlovesKey, outfit.GlovesColorHex);
}

template <class Option>
void CharacterOutfitCustomizer::ApplySlot(const Renderers& renderers, const std::vector<Option>& options,
                                          const OptionalText& key, const OptionalText& colorHex) {
    // A null key ends with the whole slot hidden, which is how a character goes without a hat or
    // glasses.
    SetShown(renderers, false);
    if (!key) return;

    // The lookup falls back to the first option and throws on an empty list, so a slot that gets a
    // key needs at least one option.
    const Option& option = OptionOrFirst(options, *key, "CharacterOutfitCustomizer: No item found for key ");
    // The type of the option picks the Wear overload at compile time. An option without a renderer
    // shows no garment, yet its skin lists still count.
    if (option.renderer) Wear(option, colorHex);
    // Hiding comes first, so a piece that stands in both lists ends up shown.
    SetShown(option.unnecessarySkinRenderers, false);
    SetShown(option.necessarySkinRenderers, true);
}

void CharacterOutfitCustomizer::Wear(const OutfitItemOption& item, const OptionalText& colorHex) {
    item.renderer->Self()->SetActive(true);
    if (!item.materialReference) return;

    const MaterialSlot cloth{item.renderer};
    cloth.Show(placeholderMaterial);
    LoadIntoSlot(cloth, item.materialReference, colorHex, ReportFailure(item.key));
}

void CharacterOutfitCustomizer::Wear(const FeetOutfitItemOption& shoes, const OptionalText& colorHex) {
    // The cast picks the base overload; without it this method would call itself without end.
    Wear(static_cast<const OutfitItemOption&>(shoes), colorHex);
    if (!shoes.materialSecondaryReference) return;

    const MaterialSlot sole{shoes.renderer, SECOND_SLOT};
    sole.Show(placeholderMaterial);
    LoadIntoSlot(sole, shoes.materialSecondaryReference, std::nullopt, ReportFailure(shoes.key));
}

void CharacterOutfitCustomizer::Wear(const HatOutfitItemOption& hat, const OptionalText& colorHex) {
    // ApplySlot calls Wear only for an option with a renderer, so a hat option without one leaves
    // the hair style alone.
    characterLooksCustomizer->DisableAllHairstyles();
    Wear(static_cast<const OutfitItemOption&>(hat), colorHex);
    if (!hat.materialHairReference) return;

    const MaterialSlot hair{hat.renderer, SECOND_SLOT};
    const CharacterLooksDto& looks = characterLooksCustomizer->GetCharacterLooksDto();
    if (looks.IsBald()) return hair.Show(characterLooksCustomizer->GetTransparentMaterial());
    hair.Show(characterLooksCustomizer->GetHairPlaceholderMaterial());
    // When the load fails, the placeholder stays and takes the hair colour. The callback holds
    // copies of the slot, the colour and the report, as it may run after this method has returned.
    LoadIntoSlot(hair, hat.materialHairReference, looks.HairColorHex,
                 [hair, color = looks.HairColorHex, report = ReportFailure(hat.key)](const std::string& error) {
                     report(error);
                     hair.Tint(color);
                 });
}

}  // namespace Velquor
