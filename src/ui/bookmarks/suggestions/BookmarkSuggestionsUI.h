#pragma once

#include "engine/Engine.h"

namespace Velquor {

class BookmarkSuggestionsUI : public Component {
public:
    Task<> Initialize(std::string targetLanguageCode, std::string selectedCityKey,
                      std::optional<std::string> sessionUuid) {
        return {};
    }
    void AnimateIn() {}
    void AnimateOut() {}
};

}  // namespace Velquor
