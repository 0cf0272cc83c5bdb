/*
 * Runs registration and login with Google or Apple inside one popup. Requests from other screens
 * choose a mode and show the popup, and its buttons switch modes, close it or start Authenticate.
 * That gets an id token from the provider and hands it to LogIn or Register. Success hides the
 * popup and may move on to another state, while a refusal switches to a notice or is reported. The
 * loading display goes on before the provider is asked and stays on through the call that follows,
 * so a refusal has to turn it off.
 */
#include "onboarding/AuthenticationUI.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "cityhome/widgets/CityHomeRegisterAccountUI.h"
#include "conversation/stage/PlayerController.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LineLayout.h"
#include "onboarding/FirstStartState.h"
#include "platform/ProviderSignIn.h"
#include "profile/settings/ProfileSettingsAuthButtonsUI.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

using enum AuthenticationUI::AuthMode;

constexpr float PROVIDERS_HEIGHT = 500;
constexpr float NOTICE_HEIGHT = 330;
constexpr float PROVIDER_DELAY = 0.5f;
constexpr float SWITCH_DELAY = 0.5f;
constexpr float SWITCH_DELAY_AFTER_SIGNUP = 0.25f;

GameManager& Game() {
    return *GameManager::Instance;
}

void ReportError(const std::string& message) {
    Log::Info("{}", message);
    Game().ErrorManager->ThrowNewError({}, message);
}

/// Only Google keeps a session on the device.
void SignOut(AuthProviderType provider = AuthProviderType::Google) {
    if (provider == AuthProviderType::Google) ProviderSignIn::SignOut(provider);
}

}  // namespace

VQ_REGISTER(AuthenticationUI);

void AuthenticationUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, contentWrapper, closeButton, loadingContentUI, titleSignup, titleLogin);
    VQ_REQUIRED(fields, contentSignup, authButtonContainerSignup, buttonGoogleSignup, buttonAppleSignup,
                marketingEmailOptInToggle);
    VQ_REQUIRED(fields, contentLogin, authButtonContainerLogin, buttonGoogleLogin, buttonAppleLogin);
    VQ_REQUIRED(fields, contentDiscardWarning, buttonDiscardWarningConfirm, buttonDiscardWarningCancel);
    VQ_REQUIRED(fields, contentAccountExists, buttonAccountExistsConfirm, buttonAccountExistsCancel);
    VQ_REQUIRED(fields, contentNoAccountExists, buttonNoAccountExistsConfirm, buttonNoAccountExistsCancel);
}

void AuthenticationUI::Created() {
    _popupUI = Require<PopupUI>();
    ListenToButtons();
    Listen(_popupUI->OnBackgroundClicked, &AuthenticationUI::Hide);
    Listen(FirstStartState::OnLoginClicked, [this] { Open(Login); });
    Listen(ProfileSettingsAuthButtonsUI::OnLoginButtonClicked, [this] { Open(DiscardWarning); });
    Listen(CityHomeRegisterAccountUI::OnRegisterClicked, [this] {
        // A user who already has a registered account gets no signup.
        if (Game().PreferencesManager->GetUserIsAnonymous()) Open(Signup);
    });
    Listen(AuthHelper::OnAuthLogout, &AuthenticationUI::HandleLogout);
}

void AuthenticationUI::ListenToButtons() {
    using enum AuthProviderType;
    Listen(closeButton->OnButtonClicked, &AuthenticationUI::Hide);
    Listen(buttonGoogleLogin->OnButtonClicked, [this] { Authenticate(Google, Purpose::Login); });
    Listen(buttonGoogleSignup->OnButtonClicked, [this] { Authenticate(Google, Purpose::Register); });
    Listen(buttonAppleLogin->OnButtonClicked, [this] { Authenticate(Apple, Purpose::Login); });
    Listen(buttonAppleSignup->OnButtonClicked, [this] { Authenticate(Apple, Purpose::Register); });

    Listen(buttonDiscardWarningConfirm->OnButtonClicked, [this] { ChangeMode(Login); });
    Listen(buttonDiscardWarningCancel->OnButtonClicked, &AuthenticationUI::Hide);
    Listen(buttonAccountExistsConfirm->OnButtonClicked, [this] { ChangeMode(DiscardWarning); });
    Listen(buttonAccountExistsCancel->OnButtonClicked, [this] { ChangeMode(Signup); });
    Listen(buttonNoAccountExistsConfirm->OnButtonClicked, [this] { ChangeMode(Signup); });
    Listen(buttonNoAccountExistsCancel->OnButtonClicked, [this] {
        // LogIn leaves the provider's session open when it finds no account. Going on to the
        // signup keeps it, while declining ends it here.
        SignOut();
        ChangeMode(Login);
    });
}

void AuthenticationUI::Initialize() {
    // The rest runs once, on the first Show or logout, whichever comes first.
    if (std::exchange(_isInitialized, true)) return;
    // The Apple buttons have to be switched before the containers are measured, because hidden
    // ones don't count towards the height.
    for (const auto& button : {buttonAppleLogin, buttonAppleSignup})
        button->Self()->SetActive(ProviderSignIn::IsSupported(AuthProviderType::Apple));
    AdjustAuthButtonContainer(*authButtonContainerSignup);
    AdjustAuthButtonContainer(*authButtonContainerLogin);
}

void AuthenticationUI::AdjustAuthButtonContainer(const VerticalLayout& container) {
    // Starts one spacing below zero because the loop adds one for each active button, though n
    // buttons have only n - 1 gaps. Two buttons of 80 with a spacing of 20 give -20 + 100 + 100 =
    // 180.
    float height = -container.Spacing();
    for (const Ref<Object>& button : container.Self()->Children()) {
        if (button->IsActiveSelf()) height += button->Height() + container.Spacing();
    }
    container.Self()->SetHeight(height);
}

void AuthenticationUI::Show() {
    // A request that comes while the popup is up only changes its mode, so listeners and analytics
    // hear of one opening.
    if (_popupUI->IsShown()) return;
    Initialize();
    _popupUI->Show();
    OnShownChanged.Raise(true);
    Game().AnalyticsManager->TriggerAuthModalOpened();
}

void AuthenticationUI::Hide() {
    if (!_popupUI->IsShown()) return;
    InfoManager::HideInfo();
    _popupUI->Hide();
    OnShownChanged.Raise(false);
    Game().AnalyticsManager->TriggerAuthModalClosed();
}

void AuthenticationUI::InitializeForMode(AuthMode mode) {
    _currentMode = mode;
    // Relies on the order of the enum, where Signup is first and NoAccountExists last. A value
    // outside that range leaves the contents as they are.
    if (mode < Signup || mode > NoAccountExists) return;
    contentWrapper->SetHeight(mode == Signup || mode == Login ? PROVIDERS_HEIGHT : NOTICE_HEIGHT);
    contentSignup->SetActive(mode == Signup);
    contentLogin->SetActive(mode == Login);
    contentDiscardWarning->SetActive(mode == DiscardWarning);
    contentAccountExists->SetActive(mode == AccountExists);
    contentNoAccountExists->SetActive(mode == NoAccountExists);

    // The notice that an account exists belongs to signing up; the discard warning and the missing
    // account come under the login title.
    const bool isSigningUp = mode == Signup || mode == AccountExists;
    titleSignup->SetActive(isSigningUp);
    titleLogin->SetActive(!isSigningUp);
}

void AuthenticationUI::Open(AuthMode mode) {
    // The mode is set first, so the popup doesn't appear with the contents of its last use.
    ChangeMode(mode);
    Show();
}

void AuthenticationUI::ChangeMode(AuthMode mode) {
    InitializeForMode(mode);
    // A login or registration that succeeded hid the popup with the loading display still on; this
    // clears it for the next opening.
    loadingContentUI->SetLoadingInstant(false);
}

void AuthenticationUI::HandleLogout() {
    Initialize();
    Log::Info("AuthenticationUI: HandleLogout");
    SignOut();
}

Task<> AuthenticationUI::Authenticate(AuthProviderType provider, Purpose purpose) {
    // Further clicks are dropped until the attempt is over, its waits and the change of state
    // included. The guard then clears the flag, on early returns too.
    if (std::exchange(_isAuthenticating, true)) co_return;
    const ScopeGuard ended([this] { _isAuthenticating = false; });

    // It is an anonymous account that gets registered, so there has to be one. When it cannot be had, the learner
    // has been told so, and a registration without it would only be refused.
    if (purpose == Purpose::Register && !AuthHelper::IsLoggedIn(GameManager::Instance) &&
        !co_await AuthHelper::HandleAuth(GameManager::Instance))
        co_return;
    const std::optional<std::string> idToken = co_await RequestIdToken(provider, purpose);
    if (!idToken) co_return;
    co_await (purpose == Purpose::Login ? LogIn(provider, *idToken) : Register(provider, *idToken));
}

Task<std::optional<std::string>> AuthenticationUI::RequestIdToken(AuthProviderType provider, Purpose purpose) {
    loadingContentUI->SetLoading(true);
    const Ref<AudioManager> audio = Game().AudioManager;
    audio->SetGameNotInFocus(true);
    // Undoes the focus change on success and failure alike. It holds its own reference and checks
    // it, as the audio manager may be gone by the time the provider answers.
    const ScopeGuard refocus([audio] {
        if (audio) audio->SetGameNotInFocus(false);
    });
    co_await Seconds(PROVIDER_DELAY);

    const SignInResult result = co_await ProviderSignIn::SignIn(provider);
    if (provider == AuthProviderType::Google) {
        Log::Info("HandleGoogle{}: {} {} {}", purpose == Purpose::Login ? "Login" : "Register",
                  NumberFormat::Bool(result.IsSuccess()), result.error, result.email);
    }
    // The loading display stays on here, since the login or registration goes on under it.
    if (result.IsSuccess()) co_return result.idToken;
    ReportError(fmt::format("{} sign in failed: {}", EnumName(provider), result.error));
    loadingContentUI->SetLoading(false);
    co_return std::nullopt;
}

Task<> AuthenticationUI::LogIn(AuthProviderType provider, std::string idToken) {
    constexpr std::string_view UNKNOWN_USER = "USER_NOT_FOUND";
    const auto logIn = provider == AuthProviderType::Google ? AuthHelper::LoginGoogle : AuthHelper::LoginApple;
    const AuthResult result = co_await logIn(GameManager::Instance, idToken);
    if (!result.IsSuccess) {
        HandleRefusal(result, "Login", UNKNOWN_USER, NoAccountExists, "login.failed");
        // An unknown user keeps the Google session for the notice that HandleRefusal has just put
        // up; a refusal with another code ends it.
        if (result.ErrorDetails && result.ErrorDetails->ErrorCode != UNKNOWN_USER) SignOut(provider);
        co_return;
    }
    Hide();
    co_await MoveOn(SWITCH_DELAY);
}

Task<> AuthenticationUI::Register(AuthProviderType provider, std::string idToken) {
    const auto signUp = provider == AuthProviderType::Google ? AuthHelper::RegisterGoogle : AuthHelper::RegisterApple;
    const AuthResult result = co_await signUp(GameManager::Instance, idToken, marketingEmailOptInToggle->IsOn());
    if (!result.IsSuccess) {
        HandleRefusal(result, "Register", "ERROR_EMAIL_ALREADY_IN_USE", AccountExists, "sign_up.failed");
        // Unlike LogIn, this ends the session whatever the reason for the refusal, an existing
        // account included.
        SignOut(provider);
        co_return;
    }
    Hide();
    // In the city home the learner stays put and gets a message, as the account is the same one,
    // now registered. From elsewhere, registering leads on to the next state.
    if (Game().CityHomeState->IsCurrent()) {
        Game().InfoManager->ShowNewInfo(Localizor::Text("Authentication", "sign_up.success_info"));
    } else {
        co_await MoveOn(SWITCH_DELAY_AFTER_SIGNUP);
    }
}

void AuthenticationUI::HandleRefusal(const AuthResult& result, std::string_view action, std::string_view expectedCode,
                                     AuthMode notice, std::string_view failureKey) {
    loadingContentUI->SetLoading(false);
    if (!result.ErrorDetails) {
        // No reply that could be read, or one without a reason: the calls of the providers tell nothing themselves.
        Log::Info("{} failed: {}", action, result.ErrorMessage.value_or(""));
        Game().ErrorManager->ThrowNewError({}, Localizor::Text("Authentication", failureKey), true);
        return;
    }
    if (result.ErrorDetails->ErrorCode == expectedCode) return InitializeForMode(notice);
    ReportError(fmt::format("{} failed: {}", action, result.ErrorMessage.value_or("")));
}

Task<> AuthenticationUI::MoveOn(float delayWithoutCity) {
    // With no city chosen, the learner picks one first, after the caller's delay. The teleport
    // below doesn't use that delay: after a signup with a city it waits 0.5 seconds, not 0.25.
    if (!Game().PreferencesManager->GetSelectedCityId()) {
        co_await Seconds(delayWithoutCity);
        co_return Game().SwitchToState(Game().SelectCityState);
    }
    Game().PlayerController->GetTeleportEffectController()->PlayTeleportOutEffect();
    co_await Seconds(SWITCH_DELAY);
    // A login from within the city home would switch to the state that is already current, so that
    // state is first told to reload its scene.
    if (Game().CityHomeState->IsCurrent()) Game().CityHomeState->SetForceReloadScene(true);
    Game().SwitchToState(Game().CityHomeState);
}

}  // namespace Velquor
