/*
 * Recognises a suspended learner by a single error code and reports it through the game's error
 * manager, with a breadcrumb and a localised text.
 */
#include "conversation/SuspensionNotice.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "platform/ErrorReporting.h"
#include "services/localization/Localizor.h"

namespace Velquor::SuspensionNotice {
namespace {

constexpr float READING_SECONDS = 5;

}  // namespace

bool IsDue(const ResponseStatus& response) {
    return response.HasErrorCode(ErrorDetailsDto::ERROR_USER_TEMPORARILY_SUSPENDED);
}

Task<> Show(std::string_view breadcrumb, std::string_view category) {
    ErrorReporting::AddBreadcrumb(breadcrumb, category);
    const std::string text = Localizor::Text("Session", "policy_violation.suspension");
    GameManager::Instance->ErrorManager->ThrowNewError({}, text, false);
    // The wait is handed back, not awaited here, so only a caller that awaits the result pauses
    // for it.
    return Seconds(READING_SECONDS);
}

}  // namespace Velquor::SuspensionNotice
