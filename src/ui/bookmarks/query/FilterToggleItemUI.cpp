/*
 * Fills one filter toggle from an option, shows whether it is on and reports changes under the
 * option's id. The base class handles the id, label, group and selected look, and the two
 * subclasses add a category or familiarity icon. Initialize comes before SelectWithoutNotify, so
 * that the toggle has its id and group when it turns on.
 */
#include "ui/bookmarks/query/FilterToggleItemUI.h"

#include "engine/text/Icon.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "ui/bookmarks/familiarity/FamiliarityTierSettings.h"
#include "ui/common/buttons/ToggleButtonUI.h"

namespace Velquor {

VQ_REGISTER(CategoryToggleItemUI);
VQ_REGISTER(FamiliarityToggleItemUI);

void FilterToggleItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, toggleButton, label, iconSelected);
    VQ_FIELDS(fields, colorTextNormal, colorTextSelected);
}

void FilterToggleItemUI::Created() {
    Listen(toggleButton->OnValueChanged, [this](bool isOn) {
        ShowSelected(isOn);
        OnToggleValueChanged.Raise(_id, isOn);
    });
}

void FilterToggleItemUI::Initialize(const FilterOptionDto& option, Ref<ToggleGroup> toggleGroup) {
    _id = option.Id;
    // An option named Verbs with a count of 12 is labelled "Verbs (12)".
    label->SetText(fmt::format("{} ({})", option.Name, option.Count));
    toggleButton->SetGroup(toggleGroup);
}

void FilterToggleItemUI::SelectWithoutNotify() {
    toggleButton->SetOnWithoutNotify(true);
    // The silent setter does not reach the listener in Created, so the look is set by hand.
    ShowSelected(true);
}

void FilterToggleItemUI::ShowSelected(bool isSelected) {
    iconSelected->SetActive(isSelected);
    label->SetColor(isSelected ? colorTextSelected : colorTextNormal);
}

void CategoryToggleItemUI::Describe(Fields& fields) {
    FilterToggleItemUI::Describe(fields);
    VQ_REQUIRED(fields, categoryIconLabel, categoryIconBackgroud);
}

void CategoryToggleItemUI::Initialize(const FilterOptionDto& option, Ref<ToggleGroup> toggleGroup) {
    FilterToggleItemUI::Initialize(option, toggleGroup);
    categoryIconLabel->SetText(option.Abbreviation);
    categoryIconBackgroud->SetColor(Color::FromHtml(option.ColorHex));
}

void FamiliarityToggleItemUI::Describe(Fields& fields) {
    FilterToggleItemUI::Describe(fields);
    VQ_REQUIRED(fields, familiarityIcon, familiarityIconBackgroud, familiarityTierSettings);
}

void FamiliarityToggleItemUI::Initialize(const FilterOptionDto& option, Ref<ToggleGroup> toggleGroup) {
    const auto tier = static_cast<FamiliarityTier>(option.Id);
    // Returns before the base setup, so the toggle takes no id, label or group from the option.
    if (tier == FamiliarityTier::None) return Log::Error("FamiliarityTier shoudnt be set to None there");
    FilterToggleItemUI::Initialize(option, toggleGroup);
    if (const auto settings = familiarityTierSettings->Find(tier)) {
        familiarityIconBackgroud->SetColor(settings->iconBackgroundColor);
        familiarityIcon->SetGlyph(settings->icon);
    }
}

}  // namespace Velquor
