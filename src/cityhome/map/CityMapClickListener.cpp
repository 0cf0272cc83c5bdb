/*
 * Passes pointer clicks on as an event without their position.
 */
#include "cityhome/map/CityMapClickListener.h"

namespace Velquor {

VQ_REGISTER(CityMapClickListener);

void CityMapClickListener::PointerClicked(const PointerEvent& event) {
    OnCityMapClicked.Raise();
}

}  // namespace Velquor
