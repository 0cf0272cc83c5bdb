/*
 * Queues incoming errors and shows the front one with a sound. `HandleNewError` starts the display
 * when the banner is hidden; after that `FixedStep` moves on every 5 seconds, and hides the banner
 * once the queue is empty.
 */
#include "ui/common/popups/ErrorUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {
namespace {

// Appends the code unless it is absent, 0 or -1: "Failed" with code 42 becomes "Failed(42)".
std::string TextOf(const ErrorManager::ErrorWrapper& error) {
    const int64_t code = error.Code.value_or(0);
    return code == 0 || code == -1 ? error.Message : fmt::format("{}({})", error.Message, code);
}

}  // namespace

VQ_REGISTER(ErrorUI);

void ErrorUI::Describe(Fields& fields) {
    BannerUI::Describe(fields);
    VQ_REQUIRED(fields, errorText, textLocalizationFixer);
}

void ErrorUI::Subscribe() {
    Listen(ErrorManager::OnNewError, &ErrorUI::HandleNewError);
    for (const auto& error : ErrorManager::GetRecentErrors()) HandleNewError(error);
}

void ErrorUI::FixedStep() {
    if (!IsShown() || Clock::Time() - _lastErrorShownTime < DISPLAY_ERROR_TIME) return;
    _errorQueue.empty() ? HideUI() : ShowNextError();
}

void ErrorUI::HandleNewError(const ErrorManager::ErrorWrapper& error) {
    // Queued even when the banner is hidden, so that leftovers go first: with B left over, a new C
    // brings up B and then C.
    _errorQueue.push_back(error);
    if (IsShown()) return;
    ShowUI();
    ShowNextError();
}

void ErrorUI::ShowNextError() {
    // The queue must not be empty. The error is copied because `pop_front` destroys the element.
    const ErrorManager::ErrorWrapper error = _errorQueue.front();
    _errorQueue.pop_front();
    _lastErrorShownTime = Clock::Time();
    GameManager::Instance->AudioManager->PlayError();
    errorText->SetText(TextOf(error));
    if (error.IsLocalized) textLocalizationFixer->Fix();
}

}  // namespace Velquor
