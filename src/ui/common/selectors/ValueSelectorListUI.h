#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ValueSelectorListItemUI;

/// One row for each option. A tap is only reported: the owner marks the row once it has accepted the choice.
class ValueSelectorListUI : public Component {
public:
    struct SelectionOption {
        std::string localizationTable;
        std::string localizationKey;
        std::string key;

        void Describe(Fields& fields) { VQ_FIELDS(fields, localizationTable, localizationKey, key); }
    };

    /// With the key of a row that is not the marked one.
    Event<std::string> OnItemSelected;

    void SetSelectedOption(std::string key);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void AddRow(const SelectionOption& option);

    Ref<Object> valueItemTemplate;
    Ref<Object> valueItemsContainer;
    std::vector<SelectionOption> options;

    std::vector<Ref<ValueSelectorListItemUI>> _listItems;
    std::optional<std::string> _selectedKey;
};

}  // namespace Velquor
