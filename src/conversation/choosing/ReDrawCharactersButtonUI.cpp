/*
 * Runs the button that asks the session for other characters. `Initialize` sets price, colour and
 * width, while `AnimateIn` and `AnimateOut` move the button and switch its type after a short
 * delay. `HandleClick` depends on the state they share: the button must have settled, not been
 * clicked since it appeared, and be affordable.
 */
#include "conversation/choosing/ReDrawCharactersButtonUI.h"

#include "app/GameManager.h"
#include "conversation/session/SessionState.h"
#include "engine/text/TextField.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float SETTLE_SECONDS = 0.2f;
constexpr float SPIN_DEGREES = -360;
constexpr float SPIN_SECONDS = 0.25f;

}  // namespace

VQ_REGISTER(ReDrawCharactersButtonUI);

void ReDrawCharactersButtonUI::Describe(Fields& fields) {
    SessionButtonHolderUI::Describe(fields);
    VQ_REQUIRED(fields, button, icon, priceWrapper, priceText);
    VQ_FIELDS(fields, priceTextColorDefault, priceTextColorInsufficientFunds, widthIconOnly, widthWithPrice);
}

void ReDrawCharactersButtonUI::Created() {
    SessionButtonHolderUI::Created();
    button->buttonType = ButtonUI::ButtonType::Muted;
    Listen(button->OnButtonClicked, &ReDrawCharactersButtonUI::HandleClick);
}

// A price of 50 without enough coins gives the wide form, the insufficient-funds colour and a
// disabled button.
void ReDrawCharactersButtonUI::Initialize(int price, bool hasEnoughCoins) {
    _hasEnoughCoins = hasEnoughCoins;
    const bool isFree = price <= 0;
    priceWrapper->SetActive(!isFree);
    priceText->SetText(std::to_string(price));
    priceText->SetColor(hasEnoughCoins ? priceTextColorDefault : priceTextColorInsufficientFunds);
    button->SetInteractable(isFree || hasEnoughCoins);
    rectTransform->SetWidth(isFree ? widthIconOnly : widthWithPrice);
}

Task<> ReDrawCharactersButtonUI::AnimateIn() {
    if (_isShown) co_return;
    Rise();
    _wasClicked = false;
    _animationSequenceIconSpin.Kill();
    icon->SetLocalRotation(NO_ROTATION);
    co_await Settle([this] {
        // Set only after 0.2 seconds, so clicks on a button that is still rising are ignored.
        _isShown = true;
        button->buttonType = ButtonUI::ButtonType::Default;
    });
}

Task<> ReDrawCharactersButtonUI::AnimateOut() {
    Sink();
    // Cleared at once rather than after the delay, so a sinking button no longer reacts.
    _isShown = false;
    co_await Settle([this] { button->buttonType = ButtonUI::ButtonType::Muted; });
}

Tween ReDrawCharactersButtonUI::Settle(std::function<void()> action) {
    // Without this, a quick exit would leave the entrance's action waiting, and it would mark the
    // hidden button as shown.
    _settling.Kill();
    return _settling = After(SETTLE_SECONDS, std::move(action));
}

void ReDrawCharactersButtonUI::HandleClick() {
    if (!_isShown || _wasClicked || !_hasEnoughCoins) return;
    // Set before the session is called, and cleared only by the next `AnimateIn`.
    _wasClicked = true;
    GameManager::Instance->SessionState->HandleReDrawCharacters();
    _animationSequenceIconSpin.Kill();
    _animationSequenceIconSpin = AnimateRotationBy(icon, {0, 0, SPIN_DEGREES}, SPIN_SECONDS).SetEase(Ease::InCubic);
}

}  // namespace Velquor
