/*
 * Pops up a coin amount with a fade and an overshooting scale, while a sound plays and a particle
 * burst leaves the coin icon.
 */
#include "progression/summary/rewards/SessionCoinsEarnedUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/UiParticles.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(SessionCoinsEarnedUI);

void SessionCoinsEarnedUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, AlphaGroup, Container, Label, CoinIcon, CoinParticleEffect);
}

void SessionCoinsEarnedUI::AnimateIn(int coinAmount) {
    if (std::exchange(_isVisible, true)) return;
    Label->SetText(GetCoinsEarnedString(coinAmount));
    AlphaGroup->SetAlpha(0);
    Container->SetLocalScale(START_SCALE);
    Animate(AlphaGroup, Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::Linear);
    Animate(Container, Prop::Scale, Vec3(TARGET_SCALE), SCALE_DURATION).SetEase(Ease::OutBack);

    GameManager::Instance->AudioManager->PlayCoinsEarned();
    StartCoinParticleEffect(coinAmount);
}

void SessionCoinsEarnedUI::StartCoinParticleEffect(int coinAmount) {
    // The emitter is moved to the centre of the icon just before it plays, since its place in the
    // layout need not be near the icon.
    CoinParticleEffect->Self()->SetPosition(CoinIcon->ToWorldPoint(Vec3(CoinIcon->LocalRect().Center(), 0)));
    // One particle per coin: 25 coins give a burst of 25.
    CoinParticleEffect->AddBurst(coinAmount);
    CoinParticleEffect->Play();
}

}  // namespace Velquor
