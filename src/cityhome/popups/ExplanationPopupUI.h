#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class PopupUI;

/// A popup whose content is all authored: it only opens, closes, and takes the height of that content.
class ExplanationPopupUI : public Component {
public:
    void Show();
    void Hide();

protected:
    explicit ExplanationPopupUI(Event<bool>& onShownChanged) : _onShownChanged(onShownChanged) {}

    void Describe(Fields& fields) override;
    /// For a subclass's `Created`.
    void Connect(Ref<ButtonUI> openButton, Ref<Object> content);

private:
    Task<> FitToContent();

    Ref<ButtonUI> closeButton;
    Ref<PopupUI> popupUI;
    Ref<Object> contentWrapper;
    Ref<Object> innerHeaderWrapper;
    Ref<Object> innerContentWrapper;

    Event<bool>& _onShownChanged;
    Ref<Object> _content;
};

}  // namespace Velquor
