/*
 * Builds one row per option from a template at creation and keeps the selected key. A click on
 * another row is only passed on as an event; the highlight moves when the owner answers with
 * `SetSelectedOption`.
 */
#include "ui/common/selectors/ValueSelectorListUI.h"

#include "ui/common/selectors/ValueSelectorListItemUI.h"

namespace Velquor {

VQ_REGISTER(ValueSelectorListUI);

void ValueSelectorListUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, valueItemTemplate, valueItemsContainer);
    VQ_FIELDS(fields, options);
}

void ValueSelectorListUI::Created() {
    valueItemTemplate->SetActive(false);
    // Clears the container of its other children but spares the template, which the rows below are
    // cloned from.
    valueItemsContainer->DestroyChildren(valueItemTemplate);
    for (const SelectionOption& option : options) AddRow(option);
}

void ValueSelectorListUI::SetSelectedOption(std::string key) {
    _selectedKey = std::move(key);
    // A key that matches no row deselects them all. No event is raised, so an owner can call this
    // from its own handler.
    for (const auto& row : _listItems) row->SetSelected(row->GetKey() == _selectedKey);
}

void ValueSelectorListUI::AddRow(const SelectionOption& option) {
    const Ref<Object> object = Instantiate(valueItemTemplate, valueItemsContainer);
    object->SetName(option.key);
    const auto row = _listItems.emplace_back(Require(object->Find<ValueSelectorListItemUI>()));
    row->Initialize(option);
    // The owner may have chosen while this list was still inactive.
    row->SetSelected(option.key == _selectedKey);
    Listen(row->OnItemSelected, [this](const SelectionOption& chosen) {
        if (chosen.key != _selectedKey) OnItemSelected.Raise(chosen.key);
    });
    // Comes last, so the row has its text, colours and listener before it is activated.
    object->SetActive(true);
}

}  // namespace Velquor
