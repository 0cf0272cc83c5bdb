/*
 * Shows one of three labels for the follow relation and flips it on a click. `Initialize` binds
 * the button to a profile and can be called again to rebind it; until then clicks and redraws do
 * nothing. Both it and `HandleClick` change the flags, raise `_changes` and redraw through
 * `ApplyLook`, so a reply that comes late can tell whether it still concerns what is on screen.
 */
#include "cityhome/leagues/FollowProfileButtonUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

// Whether the other follows back matters only while the learner does not follow: then it picks
// between "FollowBack" and "Follow". Both states in which the learner follows fall to the default,
// "Unfollow".
const char* LabelKey(FollowProfileButtonUI::FollowState state) {
    switch (state) {
        case FollowProfileButtonUI::FollowState::NotFollowingFollowed: return "FollowBack";
        case FollowProfileButtonUI::FollowState::NotFollowingNotFollowed: return "Follow";
        default: return "Unfollow";
    }
}

}  // namespace

VQ_REGISTER(FollowProfileButtonUI);

FollowProfileButtonUI::FollowState FollowProfileButtonUI::GetFollowState(bool isFollowing, bool isFollowed) {
    if (isFollowing) return isFollowed ? FollowState::FollowingFollowed : FollowState::FollowingNotFollowed;
    return isFollowed ? FollowState::NotFollowingFollowed : FollowState::NotFollowingNotFollowed;
}

void FollowProfileButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buttonText, buttonBackground);
    VQ_FIELDS(fields, buttonColorFollow, buttonColorUnfollow);
}

void FollowProfileButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error("FollowProfileButtonUI is missing required components");
    Listen(button->OnButtonClicked, &FollowProfileButtonUI::HandleClick);
    // The label is set from code, so a new language needs it looked up again.
    Listen(LocalizationManager::OnOriginLanguageChanged, &FollowProfileButtonUI::ApplyLook);
}

void FollowProfileButtonUI::Initialize(std::string profileUuid, bool isFollowing, bool isFollowed) {
    _profileUuid = std::move(profileUuid);
    _isFollowing = isFollowing;
    _isFollowed = isFollowed;
    ++_changes;
    ApplyLook();
}

Task<> FollowProfileButtonUI::HandleClick() {
    if (!_profileUuid) co_return;
    // A copy, so the request and the event name the same profile even if `Initialize` rebinds the
    // button in between.
    const std::string uuid = *_profileUuid;
    // Flips the flag and keeps the old value, which picks the request and is what a refusal
    // restores.
    const bool wasFollowing = std::exchange(_isFollowing, !_isFollowing);
    // If this click makes the count 5 and another makes it 6 before the reply, a refusal of change
    // 5 finds 5 != 6 and leaves the newer look alone.
    const int change = ++_changes;
    ApplyLook();
    NetworkManager& network = *GameManager::Instance->NetworkManager;
    bool isRefused = false;
    if (wasFollowing) {
        const auto request = network.UnfollowProfile({uuid}).Start();
        OnUnfollowProfileClicked.Raise(uuid);
        isRefused = (co_await request).WasRefused();
    } else {
        const auto request = network.FollowProfile({uuid}).Start();
        OnFollowProfileClicked.Raise(uuid);
        isRefused = (co_await request).WasRefused();
    }
    // A refusal undoes the change on the screen, unless the button has been used or bound again meanwhile. A lost reply
    // leaves it, as the backend may have carried the change out.
    if (!isRefused || change != _changes) co_return;
    _isFollowing = wasFollowing;
    ApplyLook();
}

void FollowProfileButtonUI::ApplyLook() {
    if (!_profileUuid) return;
    buttonBackground->SetColor(_isFollowing ? buttonColorUnfollow : buttonColorFollow);
    buttonText->SetText(Localizor::Text("Profile", LabelKey(GetFollowState(_isFollowing, _isFollowed))));
}

}  // namespace Velquor
