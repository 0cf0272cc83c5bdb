#include "app/managers/ErrorManager.h"

namespace Velquor {

VQ_REGISTER(ErrorManager);

ErrorManager::ErrorWrapper ErrorManager::ThrowNewError(std::optional<int64_t> code, std::string message,
                                                       bool isLocalized) {
    const ErrorWrapper error{.Message = std::move(message), .IsLocalized = isLocalized, .Code = code};
    OnNewError.Raise(error);
    return error;
}

}  // namespace Velquor
