#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;
class UiParticles;

/// Pops up with a number of coins and throws as many towards the coin total.
class SessionCoinsEarnedUI : public Component {
public:
    static constexpr float START_SCALE = 0.2f;
    static constexpr float TARGET_SCALE = 1;
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float SCALE_DURATION = 0.3f;

    /// Only the first call counts.
    void AnimateIn(int coinAmount);
    void StartCoinParticleEffect(int coinAmount);
    static std::string GetCoinsEarnedString(int amount) { return "+" + std::to_string(amount); }

private:
    void Describe(Fields& fields) override;

    Ref<CanvasGroup> AlphaGroup;
    Ref<Object> Container;
    Ref<TextField> Label;
    Ref<Object> CoinIcon;
    /// Outside the scrolling column, whose mask would cut the flight off.
    Ref<UiParticles> CoinParticleEffect;

    bool _isVisible = false;
};

}  // namespace Velquor
