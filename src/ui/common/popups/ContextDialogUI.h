#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;
class CanvasGroup;

/// A small menu beside the control that opens it. It flips and shifts to stay on the screen, or in a viewport, and
/// closes at a press outside it. The scene needs a `GlobalClickDetector`.
class ContextDialogUI : public Component {
public:
    VQ_MEMBER_ENUM(VerticalPosition, Up, Down);
    /// The side to which the dialog extends from its anchor.
    VQ_MEMBER_ENUM(HorizontalAnimPivot, Middle, Left, Right);

    bool IsDialogOpened() const { return _isDialogOpened; }
    float AnimDuration() const { return animDuration; }
    Ref<Object> ViewportRect() const { return viewportRect; }
    void SetViewportRect(Ref<Object> viewport) { viewportRect = viewport; }

    /// Ignored until the press that closed the dialog is released, so that its button does not reopen it at once.
    void ShowDialog();
    void HideDialog();
    void HideDialogInstant();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetVerticalPosition(VerticalPosition position);
    void SetHorizontalPivot(float x);
    void SetPivot(Vec2 pivot);
    void KeepInside(const Rect& area, const Rect& dialog);
    void AnimateTo(float openness);
    void SwitchCanvas(bool on);
    void HandleGlobalClick(Vec2 position);

    VerticalPosition preferedVerticalPosition = VerticalPosition::Down;
    HorizontalAnimPivot preferedHorizAnimPivot = HorizontalAnimPivot::Middle;
    Ref<Object> referencePositionUp;
    Ref<Object> referencePositionDown;
    float marginVertical = 10;
    float marginHorizontal = 10;
    Ref<Object> viewportRect;
    float animDuration = 0;
    Ref<CanvasGroup> contextCanvasGroup;
    Ref<Canvas> canvas;
    Ref<Object> contextPopupAreaTr;

    Sequence _animSeq;
    bool _isDialogOpened = false;
    bool _closedInFrame = false;
};

}  // namespace Velquor
