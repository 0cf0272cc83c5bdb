#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace Velquor {

/// Collects the errors that the learner must see. The error banner shows them.
class ErrorManager : public Component {
public:
    struct ErrorWrapper {
        std::string Message;
        /// The text is already in the interface language.
        bool IsLocalized = false;
        std::optional<int64_t> Code;
        DateTime Timestamp;
    };

    static inline Event<ErrorWrapper> OnNewError;
    /// Every error of the run.
    static inline std::vector<ErrorWrapper> errors;

    static std::vector<ErrorWrapper> GetRecentErrors();

    ErrorWrapper ThrowNewError(std::optional<int64_t> code = {}, std::string message = "An error occured",
                               bool isLocalized = false);
    /// From now on, a debug build also shows every exception in the log.
    void OnAwake();

private:
    void HandleException(const LogEntry& entry);
};

}  // namespace Velquor
