#pragma once

#include "cityhome/popups/ExplanationPopupUI.h"

namespace Velquor {

/// Explains coins. The map rests while it is open.
class CoinInfoUI : public ExplanationPopupUI {
public:
    static inline Event<bool> OnShownChanged;

    CoinInfoUI() : ExplanationPopupUI(OnShownChanged) {}

private:
    void Describe(Fields& fields) override;
    void Created() override { Connect(openCoinPageButton, coinInfoContainerRect); }

    Ref<ButtonUI> openCoinPageButton;
    Ref<Object> coinInfoContainerRect;
    /// The authored content, which must be there.
    Ref<Object> coinInformation;
    Ref<Object> coinInfoContainer;
};

}  // namespace Velquor
