#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace Velquor {

class CanvasGroup;
class Graphic;
class PulsatingHintEffect;
class TextField;

/// How long a division still runs, as of the last `Initialize`. Towards the end it changes colour and pulses.
class LeagueDivisionTimeLeftUI : public Component {
public:
    static constexpr float PercentTimeLeftToStartPulsating = 0.15f;

    void Initialize(DateTime divisionStartedUtc, DateTime divisionWillEndUtc);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void UpdateText();

    Ref<TextField> timeLeftText;
    Ref<PulsatingHintEffect> pulsatingEffect;
    Ref<Graphic> iconImage;
    Color colorTextDefault;
    Color colorIconDefault;
    Color colorTextHighlighted;
    Color colorIconHighlighted;
    Ref<CanvasGroup> alphaGroup;

    DateTime _divisionWillEndUtc;
};

}  // namespace Velquor
