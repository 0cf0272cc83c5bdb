#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// The dot on the League button, for a result that the learner has not seen.
class CityHomeLeagueIndicatorUI : public Component {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void SetShown(bool shown);

    Ref<CanvasGroup> alphaGroup;

    bool _isShown = false;
    bool _isLeagueTabOpen = false;
    Tween _sequence;
};

}  // namespace Velquor
