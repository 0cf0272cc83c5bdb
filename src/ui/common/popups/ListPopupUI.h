#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class PopupHeightAdjuster;
class PopupUI;

/// What the transcript and the bookmarks share: a popup that grows to fit the list that it loads, muffles the session
/// while it is open, and can share the list as text. Template: ui/PopupList.
class ListPopupUI : public Component {
public:
    bool IsShown() const;

    void Show();
    void Hide();

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Ends a fitting that an earlier list has begun.
    void BeginLoading(float height);
    /// Fits the panel to a list of this height, and then reveals it.
    void HandleContentHeightMeasured(float contentHeight);
    /// Does nothing for the height that the panel has.
    Task<> AnimateHeight(float height, float seconds);
    /// Where there is no share sheet, copies the text and shows the notice.
    static void ShareText(const std::string& text, const std::string& title, const std::string& copiedNotice);

    Ref<ButtonUI> shareButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<PopupHeightAdjuster> popupHeightAdjuster;

    /// Set by each spoken turn of the conversation that the popup is part of, if any.
    bool _conversationChanged = false;
    float _lastContentHeight = 0;

private:
    void Destroyed() override;

    virtual void Shown() {}
    virtual void Hidden() {}
    virtual Task<> FitHeight(float contentHeight) = 0;
    Task<> FitAndReveal(float contentHeight);

    Ref<ButtonUI> closeButton;

    Ref<PopupUI> _popupUI;
    Task<> _fitting;
};

}  // namespace Velquor
