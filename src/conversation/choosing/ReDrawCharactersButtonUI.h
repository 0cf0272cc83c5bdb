#pragma once

#include "conversation/choosing/SessionButtonHolderUI.h"
#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class TextField;

/// Asks the session for other characters, once each time it appears.
class ReDrawCharactersButtonUI : public SessionButtonHolderUI {
public:
    /// A price of 0 is not shown.
    void Initialize(int price, bool hasEnoughCoins);
    Task<> AnimateIn();
    Task<> AnimateOut();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Runs the action shortly, in place of one that is still waiting.
    Tween Settle(std::function<void()> action);
    void HandleClick();

    Ref<ButtonUI> button;
    Ref<Object> icon;
    Ref<Object> priceWrapper;
    Ref<TextField> priceText;
    Color priceTextColorDefault;
    Color priceTextColorInsufficientFunds;
    float widthIconOnly = 120;
    float widthWithPrice = 160;

    Tween _animationSequenceIconSpin;
    Tween _settling;
    bool _wasClicked = false;
    bool _hasEnoughCoins = false;
    bool _isShown = false;
};

}  // namespace Velquor
