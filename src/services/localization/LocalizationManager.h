#pragma once

#include "engine/Engine.h"

namespace Velquor {

class LocalizationManager : public Component {
public:
    static inline Event<> OnLocalizationInitialized;

    Task<> Initialize() {
        OnLocalizationInitialized.Raise();
        co_return;
    }
    Task<bool> SetOriginLanguage(std::string languageCode) { co_return false; }
    Task<bool> SetTargetLanguage(std::string targetLanguageCode) { co_return false; }
    void ClearTargetLanguage() {}
};

}  // namespace Velquor
