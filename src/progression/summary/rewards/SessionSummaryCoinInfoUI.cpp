/*
 * Shows the coin total while coins fly in, and counts them as they land. The particle emitters
 * drive it: a start brings the panel up after a short delay, and each finished particle adds one
 * coin. Update hides the panel again once no emitter has started for a while.
 */
#include "progression/summary/rewards/SessionSummaryCoinInfoUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/UiParticles.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

constexpr float SHOW_DELAY = 0.35f;
constexpr float BUMP_SCALE = 1.1f;
constexpr float BUMP_DURATION = 0.5f;

}  // namespace

VQ_REGISTER(SessionSummaryCoinInfoUI);

void SessionSummaryCoinInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, coinAmountText, coinIconWrapper);
    VQ_FIELDS(fields, coinParticleEffects);
}

void SessionSummaryCoinInfoUI::Created() {
    SummaryBlockUI::Created();
    for (const Ref<UiParticles>& emitter : coinParticleEffects) {
        Listen(emitter->OnStarted, &SessionSummaryCoinInfoUI::HandleCoinParticleStart);
        Listen(emitter->OnParticleFinished, &SessionSummaryCoinInfoUI::HandleCoinParticleFinished);
    }
}

void SessionSummaryCoinInfoUI::Update() {
    if (IsShown() && Clock::RealTime() - _lastEffectStartedAt > TIME_UNTIL_ANIMATE_OUT) Hide();
}

// Sets the total that landing coins are then added to.
void SessionSummaryCoinInfoUI::SetCoinAmount(int amount) {
    _coinAmount = amount;
    coinAmountText->SetText(std::to_string(amount));
}

void SessionSummaryCoinInfoUI::HandleCoinParticleStart() {
    // Renewed even when the panel is already up, so that another burst prolongs its stay.
    _lastEffectStartedAt = Clock::RealTime();
    if (!IsShown()) After(SHOW_DELAY, [this] { Show(); });
}

void SessionSummaryCoinInfoUI::HandleCoinParticleFinished() {
    // With a total of 120, three landing particles show 121, 122 and 123.
    SetCoinAmount(_coinAmount + 1);
    coinIconWrapper->SetLocalScale(BUMP_SCALE);
    // Coins can land faster than the bump settles, so the old animation is stopped before a new
    // one starts from the enlarged scale.
    _coinShakeSequence.Kill();
    _coinShakeSequence = Animate(coinIconWrapper, Prop::Scale, Vec3(1), BUMP_DURATION).SetEase(Ease::InCubic);
    GameManager::Instance->AudioManager->PlayCoinsIncrease();
    GameManager::Instance->HapticsManager->TriggerCoinEarned();
}

}  // namespace Velquor
