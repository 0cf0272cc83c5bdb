/*
 * Writes the coin balance into a label from either of two events: a coin update on its own, or a
 * complete overview.
 */
#include "cityhome/widgets/CityHomeCoinInfoUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"

namespace Velquor {

VQ_REGISTER(CityHomeCoinInfoUI);

void CityHomeCoinInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, coinAmountLabel);
}

void CityHomeCoinInfoUI::Created() {
    // The base sets up the fade with the bottom bar, which this widget would otherwise not follow.
    CityHomeWidgetUI::Created();
    Listen(CityHomeState::OnProfileCoinInfoUpdated, &CityHomeCoinInfoUI::ShowBalance);
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete,
           [this](const GameMenuCityHomeOverviewResponseDto& overview) { ShowBalance(overview.CoinInfo); });
}

void CityHomeCoinInfoUI::ShowBalance(const CoinInfoDto& coins) {
    coinAmountLabel->SetText(std::to_string(coins.CoinsAmount));
}

}  // namespace Velquor
