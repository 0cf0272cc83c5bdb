/*
 * Turns configured options into buttons and tracks which are selected. A click goes through
 * Choose, which updates the selection by way of SetChosen, and the confirm button then follows
 * whether the selection is empty. Confirming reaches SendAnswer, which calls the subclass's
 * SendChoice only when there is a choice.
 */
#pragma once

#include "onboarding/intro/options/InputOptionButtons.h"
#include "onboarding/intro/screens/IntroInputUI.h"
#include "services/localization/Localizor.h"

namespace Velquor {

/// An input screen with a list of `OptionButton`s, of which one can be chosen.
template <class OptionButton>
class OptionListUI : public IntroInputUI {
protected:
    void Describe(Fields& fields) override {
        IntroInputUI::Describe(fields);
        VQ_REQUIRED(fields, introConfiguration, buttonTemplate, listContainer);
    }

    /// Forgets the choice too.
    void ClearList() {
        listContainer->DestroyChildren();
        // Drops the references along with the destroyed buttons, so SendChoice cannot reach one of
        // them.
        _selectedButtons.clear();
        SetConfirmable(false);
    }

    template <class Option, class Value>
    void AddOption(const Option& option, const Value& value, const std::string& emojiKey = {}) {
        const Ref<OptionButton> button = Instantiate(buttonTemplate, listContainer);
        button->Initialize(value, Localizor::Text(Option::LocalizationTable, option.localizedNameKey), emojiKey);
        Listen(button->OnButtonClicked, [this](Ref<OptionButton> clicked) {
            Choose(clicked);
            SetConfirmable(!_selectedButtons.empty());
        });
    }

    void SetChosen(Ref<OptionButton> button, bool chosen) {
        button->SetSelected(chosen);
        // Erasing first keeps a button from being listed twice if it is chosen again.
        std::erase(_selectedButtons, button);
        if (chosen) _selectedButtons.push_back(button);
    }

    Ref<IntroConfiguration> introConfiguration;

    /// In the order in which they were chosen.
    std::vector<Ref<OptionButton>> _selectedButtons;

private:
    /// The choice can be moved, but not taken back.
    virtual void Choose(Ref<OptionButton> button) {
        // With A chosen, a click on B deselects A and leaves B alone in the list. A second click
        // on B changes nothing.
        if (button->IsSelected()) return;
        if (!_selectedButtons.empty()) SetChosen(_selectedButtons.front(), false);
        SetChosen(button, true);
    }

    bool SendAnswer() final {
        if (_selectedButtons.empty()) return false;
        SendChoice();
        return true;
    }

    virtual void SendChoice() = 0;

    Ref<OptionButton> buttonTemplate;
    Ref<Object> listContainer;
};

}  // namespace Velquor
