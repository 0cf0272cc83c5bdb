#pragma once

#include "cityhome/CityHomeBottomMenuUI.h"

namespace Velquor {

/// A status widget that fades in and out with the bottom bar. It needs a canvas and a `FadeUI` beside it, and a
/// subclass's `Created` calls this one.
class CityHomeWidgetUI : public Component {
protected:
    void Created() override;

    virtual bool IsShownIn(CityHomeBottomMenuUI::State state) const {
        return state != CityHomeBottomMenuUI::State::Hidden;
    }
};

}  // namespace Velquor
