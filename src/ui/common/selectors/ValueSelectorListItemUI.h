/*
 * Declares a row that keeps its own option, from which it answers for its key, rewrites its text
 * and fills its click event.
 */
#pragma once

#include "ui/common/selectors/ValueSelectorListUI.h"

namespace Velquor {

class ButtonUI;
class Image;
class TextField;
class TextLocalizationFixer;

/// A row of a `ValueSelectorListUI`.
class ValueSelectorListItemUI : public Component {
public:
    using SelectionOption = ValueSelectorListUI::SelectionOption;

    // Raised at each click once the row has an option, even if the row is already selected; the
    // list filters that case.
    Event<SelectionOption> OnItemSelected;

    void Initialize(const SelectionOption& option);
    void SetSelected(bool selected);
    /// None before `Initialize`.
    std::optional<std::string> GetKey() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void InitText();

    Ref<TextField> text;
    Ref<TextLocalizationFixer> textLocalizationFixer;
    Ref<Image> background;
    Ref<ButtonUI> button;
    Color textColorDefault;
    Color textColorSelected;
    Color backgroundColorDefault;
    Color backgroundColorSelected;

    // Empty until `Initialize`, which stores a copy.
    std::optional<SelectionOption> _option;
};

}  // namespace Velquor
