#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Collects the errors that the learner must see.
class ErrorManager : public Component {
public:
    struct ErrorWrapper {
        std::string Message;
        bool IsLocalized = false;
        std::optional<int64_t> Code;
    };

    static inline Event<ErrorWrapper> OnNewError;

    ErrorWrapper ThrowNewError(std::optional<int64_t> code = {}, std::string message = "An error occured",
                               bool isLocalized = false);
};

}  // namespace Velquor
