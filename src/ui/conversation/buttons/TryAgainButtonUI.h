#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// The button that a card shows after a failed load. It starts hidden.
class TryAgainButtonUI : public Component {
public:
    Event<> OnClicked;

    bool IsShown() const { return _isShown; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetShown(bool shown);

    Ref<CanvasGroup> alphaGroup;

    Tween _fade;
    bool _isShown = false;
};

}  // namespace Velquor
