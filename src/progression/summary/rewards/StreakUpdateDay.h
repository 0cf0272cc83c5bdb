#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace Velquor {

class CanvasGroup;
class TextField;

/// One day of the streak strip.
class StreakUpdateDay : public Component {
public:
    /// The current day stays unchecked until its animation.
    void Initialize(DateTime dateToShow, bool isCurrentDay, bool isStreakDay);
    void PlayCurrentDayCheckedAnimation();

private:
    void Describe(Fields& fields) override;

    Ref<TextField> date;
    Ref<Object> iconWrapperStreakDay;
    Ref<Object> iconWrapperNoStreakDay;
    Ref<CanvasGroup> iconWrapperStreakDayAlphaGroup;

    Sequence _animationSequence;
};

}  // namespace Velquor
