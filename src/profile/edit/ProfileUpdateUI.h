#pragma once

#include "engine/Engine.h"
#include "records/profile/Profile.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class PopupUI;
class ProfileUpdatePictureUI;
class ProfileUpdatePlayerNameUI;
class ProfileUpdateProfileInterestsUI;

/// The popup in which learners edit their own profile: picture, name and interests. Its sections stay alive while it
/// is hidden, so a name that is still waiting to be saved is saved after closing.
class ProfileUpdateUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleProfileLoaded();

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> scrollContent;
    Ref<ProfileUpdatePictureUI> updatePictureUI;
    Ref<ProfileUpdatePlayerNameUI> updatePlayerNameUI;
    Ref<ProfileUpdateProfileInterestsUI> updateProfileInterestsUI;

    bool _isShown = false;
    Ref<PopupUI> _popupUI;
};

}  // namespace Velquor
