#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class PopupUI;
class SessionHistoryScrollerController;

/// The popup with all past sessions. It loads them at each opening, and closes again when that fails.
class SessionHistoryListUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleShowSessionHistoryClicked();
    void Show();
    void Hide();
    Task<> Initialize();

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<SessionHistoryScrollerController> scroller;
    Ref<PopupUI> popupUI;
};

}  // namespace Velquor
