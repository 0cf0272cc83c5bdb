/*
 * Turns the affection score of each reaction into plus or minus signs and a matching sound, and
 * hides them after a short time. The sign of the score chooses the container, and a score beyond
 * one in either direction adds the second sign. A reaction that arrives while the indicator is
 * shown changes the signs and extends the time, but does not repeat the entrance.
 */
#include "ui/conversation/progress/RelationshipChangeIndicatorUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "services/audio/AudioManager.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr float SHOW_DURATION = 2;
constexpr float SCALE_INITIAL = 0.6f;
constexpr float SCALE_TARGET = 1;
constexpr float SCALE_DURATION = 0.6f;

}  // namespace

VQ_REGISTER(RelationshipChangeIndicatorUI);

void RelationshipChangeIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, wrapperTransform, containerPlus, containerMinus, indicatorPlusSign1, indicatorPlusSign2,
                indicatorMinusSign1, indicatorMinusSign2);
}

void RelationshipChangeIndicatorUI::Created() {
    _fadeUi = Require<FadeUI>();
    const Ref<ConversationController> conversation = FindInParents<ConversationController>();
    if (!conversation) throw std::runtime_error("RelationshipChangeIndicatorUI is missing required references");
    Listen(conversation->OnReactToSpeak,
           [this](const ReactToSpeakResponseDto& reaction) { ShowReaction(reaction.AffectionScore); });
}

void RelationshipChangeIndicatorUI::ShowReaction(int affectionScore) {
    // A neutral reaction leaves the signs and the timer of an earlier one as they are.
    if (affectionScore == 0) return;
    containerPlus->SetActive(affectionScore > 0);
    containerMinus->SetActive(affectionScore < 0);
    (affectionScore > 0 ? indicatorPlusSign1 : indicatorMinusSign1)->SetActive(true);
    // A score of 3 shows two plus signs, the same as 2, and a score of -1 shows a single minus.
    indicatorPlusSign2->SetActive(affectionScore > 1);
    indicatorMinusSign2->SetActive(affectionScore < -1);
    AudioManager& audio = *GameManager::Instance->AudioManager;
    affectionScore > 0 ? audio.PlayEmotionalReactionPositive() : audio.PlayEmotionalReactionNegative();

    // The earlier timer would otherwise cut the new reaction short.
    _timeout.Kill();
    _timeout = After(SHOW_DURATION, [this] { _fadeUi->AnimateOut(); }).UseUnscaledTime();
    if (_fadeUi->IsShown()) return;
    _fadeUi->AnimateIn();
    // A bounce that is still running would overwrite the starting scale set next.
    _bounce.Kill();
    wrapperTransform->SetLocalScale(SCALE_INITIAL);
    _bounce = Animate(wrapperTransform, Prop::Scale, Vec3(SCALE_TARGET), SCALE_DURATION).SetEase(Ease::OutBounce);
}

}  // namespace Velquor
