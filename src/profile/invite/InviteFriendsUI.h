#pragma once

#include "engine/Engine.h"
#include "platform/InviteLinks.h"

namespace Velquor {

class ButtonUI;
class InputField;
class LoadingContentUI;
class PopupUI;

/// The city home's invite popup: the learner's personal link, to share or copy. Once a link has come, later openings
/// show it at once; a failed request leaves the spinner, and the next opening asks again.
class InviteFriendsUI : public Component, public InviteLinkReceiver {
public:
    void HandleShowInviteFriends();
    void Initialize();
    void Show();
    void Hide();

    void OnInviteLinkGenerated(const std::string& link) override;
    void OnInviteLinkFailed(const std::string& error) override;
    void OnStoreLinkGenerated(const std::string& link) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> RequestInviteLink();
    void ShowLink();
    Task<> OnShareButtonClicked();
    void OnCopyButtonClicked();

    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> shareButton;
    Ref<ButtonUI> copyButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<InputField> linkInputField;

    bool _isShown = false;
    Ref<PopupUI> _popupUI;
    bool _linkGenerated = false;
    bool _waitingForLink = false;
    std::string _inviteUrl;
};

}  // namespace Velquor
