#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class TextField;

/// Follows or unfollows another learner. It changes at once, without waiting for the backend, and changes back when
/// the backend refuses.
class FollowProfileButtonUI : public Component {
public:
    /// "Following": the learner follows the other. "Followed": the other follows the learner.
    VQ_MEMBER_ENUM(FollowState, FollowingNotFollowed, NotFollowingFollowed, NotFollowingNotFollowed, FollowingFollowed);

    /// Both carry the other's uuid, and come after the request has been sent.
    static inline Event<std::string> OnFollowProfileClicked;
    static inline Event<std::string> OnUnfollowProfileClicked;

    static FollowState GetFollowState(bool isFollowing, bool isFollowed);

    void Initialize(std::string profileUuid, bool isFollowing, bool isFollowed);
    /// Whom the button is for, and whether it shows the learner following them.
    const std::optional<std::string>& ProfileUuid() const { return _profileUuid; }
    bool IsFollowing() const { return _isFollowing; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    Task<> HandleClick();
    void ApplyLook();

    Ref<TextField> buttonText;
    Ref<Image> buttonBackground;
    Color buttonColorFollow;
    Color buttonColorUnfollow;

    std::optional<std::string> _profileUuid;
    bool _isFollowing = false;
    bool _isFollowed = false;
    /// Counts clicks and bindings, so that a late refusal undoes only the latest change.
    int _changes = 0;
};

}  // namespace Velquor
