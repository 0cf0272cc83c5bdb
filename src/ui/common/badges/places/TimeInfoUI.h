#pragma once

#include "engine/Engine.h"
#include "records/city/City.h"

namespace Velquor {

class TextField;

/// The city's clock. On the city home it sets itself from the overview.
class TimeInfoUI : public Component {
public:
    /// The offset is in hours from UTC.
    void Initialize(TimeSystem timeSystem, int timeZoneOffset);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void UpdateTimeText();

    Ref<TextField> timeText;
    Ref<TextField> timeUnitText;
    Ref<Object> layoutGroupRectTransform;

    TimeSystem _timeSystem{};
    int _timeZoneOffset = 0;
    Tween _refresh;
};

}  // namespace Velquor
