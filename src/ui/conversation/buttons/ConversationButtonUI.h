#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Guards the interactable state of the `ButtonUI` on its object, which a lock or a tutorial hint can freeze.
class ConversationButtonUI : public Component {
public:
    bool IsInteractable() const { return _isInteractable; }
    /// Does nothing while the button is locked or a hint is active.
    void SetInteractable(bool newValue);
    void SetInteractableLocked(bool isLocked) { _isInteractableLocked = isLocked; }
    void SetHintActive(bool active) { _isHintActive = active; }

    bool IsInteractableHovered() const { return _isInteractableHovered; }
    /// The value is remembered even while it cannot be applied.
    void SetInteractableHovered(bool isHovered);

private:
    void Created() override;

    bool _isInteractable = false;
    bool _isInteractableLocked = false;
    bool _isInteractableHovered = false;
    bool _isHintActive = false;
};

}  // namespace Velquor
