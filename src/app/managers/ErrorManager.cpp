/*
 * Stores each error in a list shared by the whole run and then raises an event, so a listener
 * already finds the error in that list.
 */
#include "app/managers/ErrorManager.h"

#include "app/managers/RecentMessages.h"
#include "engine/core/Build.h"

namespace Velquor {

VQ_REGISTER(ErrorManager);

std::vector<ErrorManager::ErrorWrapper> ErrorManager::GetRecentErrors() {
    return RecentMessages(errors);
}

// Despite its name it throws nothing: the error is stamped with the current time, recorded,
// announced and returned.
ErrorManager::ErrorWrapper ErrorManager::ThrowNewError(std::optional<int64_t> code, std::string message,
                                                       bool isLocalized) {
    const ErrorWrapper error{std::move(message), isLocalized, code, DateTime::Now()};
    errors.push_back(error);
    OnNewError.Raise(error);
    return error;
}

void ErrorManager::OnAwake() {
    Listen(FrameLoop::OnLog, &ErrorManager::HandleException);
}

void ErrorManager::HandleException(const LogEntry& entry) {
    if (entry.type == LogType::Exception && Build::IsDebug()) ThrowNewError({}, entry.message, false);
}

}  // namespace Velquor
