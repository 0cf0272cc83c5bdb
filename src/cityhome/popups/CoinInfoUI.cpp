/*
 * Registers the coin popup and adds its own required references to the fields that its base class
 * describes.
 */
#include "cityhome/popups/CoinInfoUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(CoinInfoUI);

void CoinInfoUI::Describe(Fields& fields) {
    ExplanationPopupUI::Describe(fields);
    VQ_REQUIRED(fields, openCoinPageButton, coinInfoContainerRect, coinInformation, coinInfoContainer);
    fields.SetMissingText("InfoCoinUI is missing required references");
}

}  // namespace Velquor
