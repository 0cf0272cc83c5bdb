#pragma once

#include "engine/ui/controls/ListCell.h"

namespace Velquor {

class ButtonUI;

/// A clickable row or tile of the League tab's lists, which stands out when it is the learner's own.
class LeagueCellUI : public ListCell {
public:
    void SetHighlighted(bool isHighlighted);

protected:
    void Describe(Fields& fields) override;
    /// Ends a fill. Clicks count from the first one on.
    void MarkFilled(bool isHighlighted);

private:
    void Created() override;
    virtual void Clicked(Vec2 screenPosition) = 0;

    std::vector<Ref<Object>> highlightElements;
    Ref<ButtonUI> button;

    bool _isInitialized = false;
};

}  // namespace Velquor
