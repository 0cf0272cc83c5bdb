#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Announces a click on the bare map.
class CityMapClickListener : public Component, public ClickListener {
public:
    static inline Event<> OnCityMapClicked;

private:
    void PointerClicked(const PointerEvent& event) override;
};

}  // namespace Velquor
