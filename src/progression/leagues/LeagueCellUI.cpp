/*
 * Gives league cells their shared click and highlight handling. A click reaches the derived class
 * only after a first fill has ended with MarkFilled.
 */
#include "progression/leagues/LeagueCellUI.h"

#include "engine/ui/UiSpace.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

void LeagueCellUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button);
    VQ_FIELDS(fields, highlightElements);
}

void LeagueCellUI::Created() {
    Listen(button->OnButtonClicked, [this] {
        if (_isInitialized) Clicked(UiSpace::ScreenRect(*button->Self()).Center());
    });
}

void LeagueCellUI::SetHighlighted(bool isHighlighted) {
    // Sets the elements either way, so a refill also clears an old highlight.
    for (const Ref<Object>& element : highlightElements) element->SetActive(isHighlighted);
}

void LeagueCellUI::MarkFilled(bool isHighlighted) {
    SetHighlighted(isHighlighted);
    _isInitialized = true;
}

}  // namespace Velquor
