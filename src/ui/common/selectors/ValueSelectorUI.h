#pragma once

#include "ui/common/gestures/SwipeDetection.h"

namespace Velquor {

class ButtonUI;
class TextField;
class TextLocalizationFixer;

/// Shows one option between two arrows, which step through the options in a ring, as swipes do. Only those steps raise
/// the event.
///
///   <ValueSelectorIntUI><options><Option displayText="30" value="30"/>...</options></ValueSelectorIntUI>
template <class T>
class ValueSelectorUI : public Component {
public:
    struct SelectionOption {
        std::string key;
        /// When empty, the label comes from the string table.
        std::string displayText;
        std::string localizationTable;
        std::string localizationKey;
        T value{};
        bool valueIsNull = false;

        void Describe(Fields& fields);
        bool operator==(const SelectionOption&) const = default;
    };

    Event<SelectionOption> OnItemSelected;

    /// Shows the first of them.
    void InitWithOptions(std::vector<SelectionOption> optionList);
    /// These two change nothing when no option matches.
    void SetSelectedOption(T value);
    void SetSelectedOptionByKey(std::string_view key);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void Step(int direction);
    void HandleSwipe(const SwipeDetection::SwipeData& swipe);
    void ShowOption(ptrdiff_t index);

    Ref<ButtonUI> buttonPrevious;
    Ref<ButtonUI> buttonNext;
    Ref<TextField> text;
    Ref<TextLocalizationFixer> textLocalizationFixer;
    Ref<SwipeDetection> swipeDetection;
    std::vector<SelectionOption> options;

    ptrdiff_t _currentOptionIndex = 0;
};

extern template class ValueSelectorUI<bool>;
extern template class ValueSelectorUI<int>;
extern template class ValueSelectorUI<float>;

class ValueSelectorBoolUI : public ValueSelectorUI<bool> {};
class ValueSelectorIntUI : public ValueSelectorUI<int> {};
class ValueSelectorFloatUI : public ValueSelectorUI<float> {};

}  // namespace Velquor
