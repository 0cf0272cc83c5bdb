#pragma once

#include "engine/Engine.h"
#include "records/profile/Auth.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class PopupUI;
class Toggle;
class VerticalLayout;
struct AuthResult;

/// The popup in which a learner registers the anonymous account with a provider, or logs in to another account. It
/// opens on the requests of other screens, so a scene only has to hold the template account/SignInPopup.
class AuthenticationUI : public Component {
public:
    VQ_MEMBER_ENUM(AuthMode, Signup, Login, DiscardWarning, AccountExists, NoAccountExists);

    static inline Event<bool> OnShownChanged;

    void Show();
    void Hide();
    void InitializeForMode(AuthMode mode);

private:
    enum class Purpose { Login, Register };

    void Describe(Fields& fields) override;
    void Created() override;
    void ListenToButtons();
    void Initialize();
    static void AdjustAuthButtonContainer(const VerticalLayout& container);

    void Open(AuthMode mode);
    void ChangeMode(AuthMode mode);
    void HandleLogout();

    Task<> Authenticate(AuthProviderType provider, Purpose purpose);
    /// None when the provider refused, which has been reported.
    Task<std::optional<std::string>> RequestIdToken(AuthProviderType provider, Purpose purpose);
    Task<> LogIn(AuthProviderType provider, std::string idToken);
    Task<> Register(AuthProviderType provider, std::string idToken);
    /// The expected code leads to its notice; any other is reported, and a failure without a reason is told in the
    /// interface's language by the text of that key.
    void HandleRefusal(const AuthResult& result, std::string_view action, std::string_view expectedCode,
                       AuthMode notice, std::string_view failureKey);
    Task<> MoveOn(float delayWithoutCity);

    Ref<Object> contentWrapper;
    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> contentSignup;
    Ref<Object> contentLogin;
    Ref<Object> contentDiscardWarning;
    Ref<Object> contentAccountExists;
    Ref<Object> contentNoAccountExists;
    Ref<VerticalLayout> authButtonContainerSignup;
    Ref<VerticalLayout> authButtonContainerLogin;
    Ref<Object> titleSignup;
    Ref<Object> titleLogin;
    Ref<ButtonUI> buttonGoogleLogin;
    Ref<ButtonUI> buttonGoogleSignup;
    Ref<ButtonUI> buttonAppleLogin;
    Ref<ButtonUI> buttonAppleSignup;
    Ref<ButtonUI> buttonDiscardWarningConfirm;
    Ref<ButtonUI> buttonDiscardWarningCancel;
    Ref<ButtonUI> buttonAccountExistsConfirm;
    Ref<ButtonUI> buttonAccountExistsCancel;
    Ref<ButtonUI> buttonNoAccountExistsConfirm;
    Ref<ButtonUI> buttonNoAccountExistsCancel;
    Ref<Toggle> marketingEmailOptInToggle;

    Ref<PopupUI> _popupUI;
    bool _isInitialized = false;
    bool _isAuthenticating = false;
    AuthMode _currentMode = AuthMode::Signup;
};

}  // namespace Velquor
