#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class InputField;
class PopupUI;
class PulsatingHintEffect;
class TextField;

/// The popup that deletes the account for good, once the learner has typed a word to confirm it.
class DeleteAccountUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void Initialize();
    void AllowConfirming(bool allow);
    bool DoesConfirmTextMatch(std::string_view input) const;
    void Confirm(const std::string& input);
    Task<> HandleDeleteAccount();

    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> cancelButton;
    Ref<ButtonUI> confirmButton;
    Ref<PulsatingHintEffect> confirmButtonPulsatingEffect;
    Ref<TextField> confirmInstructionsText;
    Ref<TextField> confirmTextFieldPlaceholderText;
    Ref<InputField> confirmTextField;
    Ref<Object> confirmButtonLoadingSpinner;

    Ref<PopupUI> _popupUI;
    bool _deleteButtonClicked = false;
    std::optional<std::string> _confirmDeleteText;
};

}  // namespace Velquor
