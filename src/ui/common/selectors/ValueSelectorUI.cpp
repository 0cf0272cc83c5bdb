/*
 * Keeps an index into a list of options and puts the option at that index on the label. Arrows and
 * swipes go through Step, which moves the index and then raises the event; the setters and a
 * language change go straight to ShowOption and raise nothing. The template bodies live here, so a
 * new value type needs its own instantiation and registration below, and the matching lines in the
 * header.
 */
#include "ui/common/selectors/ValueSelectorUI.h"

#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

template <class T>
void ValueSelectorUI<T>::SelectionOption::Describe(Fields& fields) {
    VQ_FIELDS(fields, key, displayText, localizationTable, localizationKey, value, valueIsNull);
}

template <class T>
void ValueSelectorUI<T>::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buttonPrevious, buttonNext, text, textLocalizationFixer, swipeDetection);
    VQ_FIELDS(fields, options);
    fields.SetMissingText("ValueSelectorUI is missing required references");
}

template <class T>
void ValueSelectorUI<T>::Created() {
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] { ShowOption(_currentOptionIndex); });
    Listen(buttonPrevious->OnClick, [this] { Step(-1); });
    Listen(buttonNext->OnClick, [this] { Step(1); });
    Listen(swipeDetection->OnSwipe, &ValueSelectorUI::HandleSwipe);
    ShowOption(_currentOptionIndex);
}

template <class T>
void ValueSelectorUI<T>::InitWithOptions(std::vector<SelectionOption> optionList) {
    options = std::move(optionList);
    ShowOption(0);
}

// When nothing matches, find returns the end, so the index equals the size of the list and
// ShowOption turns it away. Among equal values the first wins, and a float has to match exactly.
template <class T>
void ValueSelectorUI<T>::SetSelectedOption(T value) {
    ShowOption(std::ranges::find(options, value, &SelectionOption::value) - options.begin());
}

template <class T>
void ValueSelectorUI<T>::SetSelectedOptionByKey(std::string_view key) {
    ShowOption(std::ranges::find(options, key, &SelectionOption::key) - options.begin());
}

template <class T>
void ValueSelectorUI<T>::Step(int direction) {
    const ptrdiff_t count = std::ssize(options);
    if (count == 0) return;
    // Adding the count keeps the sum from going below zero: with 3 options, -1 from index 0 gives
    // (0 + 3 - 1) % 3 = 2, the last one.
    ShowOption((_currentOptionIndex + count + direction) % count);
    // A copy, since a listener may replace the options.
    OnItemSelected.Raise(SelectionOption(options[_currentOptionIndex]));
}

template <class T>
void ValueSelectorUI<T>::HandleSwipe(const SwipeDetection::SwipeData& swipe) {
    // Scrolling the list around the selector is a swipe too, and never quite a straight one.
    if (swipe.IsHorizontal()) Step(swipe.IsLeft() ? 1 : -1);
}

template <class T>
void ValueSelectorUI<T>::ShowOption(ptrdiff_t index) {
    // An empty list ends here too, with the label and the index unchanged.
    if (index >= std::ssize(options)) return;
    _currentOptionIndex = index;
    const SelectionOption& option = options[index];
    text->SetText(option.displayText.empty() ? Localizor::Text(option.localizationTable, option.localizationKey)
                                             : option.displayText);
    textLocalizationFixer->Fix();
}

template class ValueSelectorUI<bool>;
template class ValueSelectorUI<int>;
template class ValueSelectorUI<float>;

VQ_REGISTER(ValueSelectorBoolUI);
VQ_REGISTER(ValueSelectorIntUI);
VQ_REGISTER(ValueSelectorFloatUI);

}  // namespace Velquor
