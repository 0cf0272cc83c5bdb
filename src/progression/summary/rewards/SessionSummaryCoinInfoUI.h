#pragma once

#include "progression/summary/SummaryBlockUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class TextField;
class UiParticles;

/// The learner's coins. The total appears for each burst and counts every coin that arrives, also while it is hidden.
class SessionSummaryCoinInfoUI : public SummaryBlockUI {
public:
    /// Real time from the start of the latest burst.
    static constexpr float TIME_UNTIL_ANIMATE_OUT = 2;

    void Initialize(const FinishSessionResponseDto& results) { SetCoinAmount(results.CoinsBeforeSession); }
    void SetCoinAmount(int amount);
    void Show() { FadeIn(); }
    void Hide() { AnimateOut(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void HandleCoinParticleStart();
    void HandleCoinParticleFinished();

    std::vector<Ref<UiParticles>> coinParticleEffects;
    Ref<TextField> coinAmountText;
    Ref<Object> coinIconWrapper;

    double _lastEffectStartedAt = 0;
    int _coinAmount = 0;
    Tween _coinShakeSequence;
};

}  // namespace Velquor
