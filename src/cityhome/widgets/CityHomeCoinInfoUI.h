/*
 * Declares a status widget that turns coin info into the text of a label.
 */
#pragma once

#include "cityhome/widgets/CityHomeWidgetUI.h"
#include "records/progress/CoinInfoDto.h"

namespace Velquor {

class TextField;

/// The learner's coins.
class CityHomeCoinInfoUI : public CityHomeWidgetUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    // Replaces the whole text, so it needs the full balance and not a change to it.
    void ShowBalance(const CoinInfoDto& coins);

    Ref<TextField> coinAmountLabel;
};

}  // namespace Velquor
