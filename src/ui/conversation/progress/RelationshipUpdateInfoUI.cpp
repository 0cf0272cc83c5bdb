/*
 * Presents a change in the relationship on a card, beginning with the old status and level. After
 * a pause the meter moves to the new level, and the threshold between the two statuses is handed
 * to it together with the callback that brings in the new status. That callback fades the old name
 * and icon out, swaps them while they are invisible, and brings the new ones in enlarged before
 * they settle. The end of the conversation hides the card.
 */
#include "ui/conversation/progress/RelationshipUpdateInfoUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/badges/people/RelationshipIconUI.h"
#include "ui/common/badges/people/RelationshipMeterUI.h"
#include "ui/common/badges/people/RelationshipStatusNameUI.h"
#include "ui/common/images/CharacterProfileImage.h"

namespace Velquor {
namespace {

using enum CharacterRelationshipStatus;

constexpr float PAUSE_BEFORE_METER = 0.6f;
constexpr float ANIM_TIME_PROGRESS_BAR = 1.2f;
constexpr float STATUS_ICON_NAME_MARGIN = 7;
constexpr float STATUS_FADE_DURATION = 0.25f;
constexpr float STATUS_SCALE = 1.12f;
constexpr float STATUS_GROW_DURATION = 0.45f;
constexpr float STATUS_HOLD = 1.2f;
constexpr float STATUS_SETTLE_DURATION = 0.3f;

/// The level at which the meter reaches the new status.
std::optional<float> GetStatusThreshold(CharacterRelationshipStatus start, CharacterRelationshipStatus end) {
    if (start == end) return std::nullopt;
    // Leaving Stranger uses zero whatever the new status is. The other statuses have a threshold
    // only for the single steps listed, so a jump such as Friend to Enemy has none.
    if (start == Stranger) return 0.f;
    if (start == Acquaintance && end == Friend) return 0.5f;
    if (start == Friend && end == BestFriend) return 0.75f;
    if (start == Acquaintance && end == Enemy) return -0.5f;
    if (start == Enemy && end == Nemesis) return -0.75f;
    return std::nullopt;
}

}  // namespace

VQ_REGISTER(RelationshipUpdateInfoUI);

void RelationshipUpdateInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, profileImage, nameText, titleText, relationshipStatusNameUI, relationshipIcon);
    VQ_REQUIRED(fields, relationshipMeterUI, statusContainer, statusCanvasGroup);
}

void RelationshipUpdateInfoUI::Created() {
    _fadeUI = Require<FadeUI>();
    FollowActiveConversation();
}

void RelationshipUpdateInfoUI::Bind(ConversationController& conversation) {
    Follow(conversation.OnRelationshipChangeInfo, &RelationshipUpdateInfoUI::HandleRelationshipChange);
    Follow(conversation.OnConversationEnded, &RelationshipUpdateInfoUI::Hide);
}

void RelationshipUpdateInfoUI::Show() {
    _fadeUI->AnimateIn();
}

void RelationshipUpdateInfoUI::Hide() {
    _fadeUI->AnimateOut();
}

// Takes the change by value, because the coroutine goes on after the event that started it has
// returned.
Task<> RelationshipUpdateInfoUI::HandleRelationshipChange(Change change) {
    nameText->SetText(change.CharacterName);
    titleText->SetText(change.CharacterTitle.value_or(""));
    profileImage->Initialize(change.CharacterProfilePicture, false);
    ShowStatus(change.RelationshipStatusStart, change.RelationshipStatusNameStart);
    // A stranger's status stays invisible, so the first name the learner sees fade in is the new
    // one.
    statusCanvasGroup->SetAlpha(change.RelationshipStatusStart == Stranger ? 0 : 1);
    relationshipMeterUI->SetValue(change.RelationshipLevelStart);

    // The place of the icon depends on the width of the name just set. Waiting a frame lets the
    // text be laid out before it is measured, and the card is shown only once the icon is in
    // place.
    co_await NextFrame();
    UpdateIconPosition();
    Show();
    co_await Seconds(PAUSE_BEFORE_METER);
    // Only a rise moves the meter. With an equal or lower level, the card keeps its starting
    // values.
    if (change.RelationshipLevelEnd <= change.RelationshipLevelStart) co_return;
    // A change from Acquaintance at 0.4 to Friend at 0.6 hands over 0.5, a point halfway along the
    // move.
    relationshipMeterUI->AnimateValueTo(
        change.RelationshipLevelEnd, ANIM_TIME_PROGRESS_BAR,
        GetStatusThreshold(change.RelationshipStatusStart, change.RelationshipStatusEnd),
        [this, change] { AnimateInNewStatus(change); });
}

void RelationshipUpdateInfoUI::ShowStatus(CharacterRelationshipStatus status, const std::string& name) {
    relationshipStatusNameUI->Initialize(status, name);
    relationshipIcon->Initialize(status);
}

void RelationshipUpdateInfoUI::UpdateIconPosition() {
    const Ref<TextField> name = relationshipStatusNameUI->GetText();
    // Right-to-left text is measured by what it asks for, other text by what it draws.
    const Ref<TextLocalizationFixer> fixer = name->Find<TextLocalizationFixer>();
    const float width = fixer && fixer->IsCurrentLanguageRTL() ? name->PreferredWidth() : name->TextBounds().size.x;
    // The name ends at its anchored x, so its start lies one width to the left. With x at 200 and
    // a width of 80 the name starts at 120, and the margin of 7 puts the icon at 113.
    const float nameStart = relationshipStatusNameUI->GetRect()->AnchoredX() - width;
    relationshipIcon->GetRectTransform()->SetAnchoredX(nameStart - STATUS_ICON_NAME_MARGIN);
}

void RelationshipUpdateInfoUI::AnimateInNewStatus(const Change& change) {
    // Holds its own copy of the change, since it runs after this method has returned and the
    // reference may no longer be valid.
    const auto reveal = [this, change] {
        ShowStatus(change.RelationshipStatusEnd, change.RelationshipStatusNameEnd);
        // The new name may have another width, so the icon has to move with it.
        UpdateIconPosition();
        // Of the changes that have a threshold, only making a stranger's acquaintance is nothing to celebrate.
        if (change.RelationshipStatusEnd == Acquaintance) return;
        GameManager::Instance->HapticsManager->TriggerRelationshipStatusChange();
        GameManager::Instance->AudioManager->PlayRelationshipStatusChange();
    };

    // An older sequence would go on changing the same alpha and scale.
    _statusSequence.Kill();
    // The old status is gone at 0.25 s, when `reveal` swaps it unseen. The new one is opaque at
    // 0.50 s and at its largest at 0.70 s, stays so until 1.90 s, and is back at normal size at
    // 2.20 s.
    _statusSequence =
        NewSequence()
            .Append(Animate(statusCanvasGroup, Prop::Alpha, 0, STATUS_FADE_DURATION).SetEase(Ease::Linear))
            .AppendCallback(reveal)
            .Append(
                Animate(statusContainer, Prop::Scale, Vec3(STATUS_SCALE), STATUS_GROW_DURATION).SetEase(Ease::OutCubic))
            .Join(Animate(statusCanvasGroup, Prop::Alpha, 1, STATUS_FADE_DURATION).SetEase(Ease::Linear))
            .AppendInterval(STATUS_HOLD)
            .Append(Animate(statusContainer, Prop::Scale, Vec3(1), STATUS_SETTLE_DURATION).SetEase(Ease::Linear));
}

}  // namespace Velquor
