#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace Velquor {

class TextInteractionManager : public Component {
public:
    void Initialize(const TextWithTokenInfoGameDto& textWithTokenInfo) {}
    void SetInteractable(bool interactable) {}
    bool HasSelection() const { return false; }
    void ClearSelection() {}
};

}  // namespace Velquor
