/*
 * Passes a click on its object on as a static event with the configured type, so listeners need no
 * reference to the tile.
 */
#include "progression/difficulty/CityHomeStatsInfoClickedListener.h"

namespace Velquor {

VQ_REGISTER(CityHomeStatsInfoClickedListener);

void CityHomeStatsInfoClickedListener::Describe(Fields& fields) {
    VQ_FIELDS(fields, statsInfoType);
}

void CityHomeStatsInfoClickedListener::PointerClicked(const PointerEvent& event) {
    OnCityHomeStatsInfoCLicked.Raise(statsInfoType);
}

}  // namespace Velquor
