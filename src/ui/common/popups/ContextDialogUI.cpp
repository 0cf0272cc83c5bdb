/*
 * Opens a dialog at one of two reference points and closes it again, animating alpha and scale
 * together. `ShowDialog` first places the dialog as preferred, then measures it, and lets
 * `KeepInside` correct the placement before the canvas goes on. Presses reach it through the
 * global click events, which close the dialog and hold `_closedInFrame` from the press to the
 * release.
 */
#include "ui/common/popups/ContextDialogUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/layout/Layout.h"
#include "ui/common/gestures/GlobalClickDetector.h"

namespace Velquor {
namespace {

// The pivot is the point of the dialog that sits on the anchor. For `Left` it is the right edge,
// 1, so that the dialog extends to the left.
float PivotOf(ContextDialogUI::HorizontalAnimPivot side) {
    using enum ContextDialogUI::HorizontalAnimPivot;
    if (side == Middle) return 0.5f;
    return side == Left ? 1 : 0;
}

}  // namespace

VQ_REGISTER(ContextDialogUI);

void ContextDialogUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, referencePositionUp, referencePositionDown, contextCanvasGroup, contextPopupAreaTr);
    VQ_FIELDS(fields, preferedVerticalPosition, preferedHorizAnimPivot, marginVertical, marginHorizontal);
    VQ_FIELDS(fields, viewportRect, animDuration, canvas);
}

void ContextDialogUI::Created() {
    // Sets alpha and scale to 0, the state from which the first opening animates.
    HideDialogInstant();
    Listen(GlobalClickDetector::OnGlobalClick, &ContextDialogUI::HandleGlobalClick);
    Listen(GlobalClickDetector::OnGlobalClickReleased, [this] { _closedInFrame = false; });
}

void ContextDialogUI::ShowDialog() {
    if (_closedInFrame) return;
    SetVerticalPosition(preferedVerticalPosition);
    SetHorizontalPivot(PivotOf(preferedHorizAnimPivot));
    // The pivot and position have just changed, so the layout must be rebuilt before the dialog is
    // measured below.
    Layout::Rebuild();
    if (viewportRect) {
        // Both rectangles are in the viewport's own space; in the other branch both are in screen
        // space. `KeepInside` compares them directly, so they must not be mixed.
        KeepInside(viewportRect->LocalRect(), UiSpace::RectIn(*Self(), *viewportRect));
    } else {
        // Within the phone's column of a wide window, as on the phone.
        const Ref<Canvas> outer = FindInParents<Canvas>();
        KeepInside(outer ? outer->Area() : UiSpace::Screen(), UiSpace::ScreenRect(*Self()));
    }
    SwitchCanvas(true);
    AnimateTo(1);
    _isDialogOpened = true;
}

void ContextDialogUI::HideDialog() {
    AnimateTo(0);
    // The canvas stays on until the dialog has shrunk away. This must follow `AnimateTo`, which
    // replaces the sequence.
    _animSeq.OnComplete([this] { SwitchCanvas(false); });
    _isDialogOpened = false;
}

void ContextDialogUI::HideDialogInstant() {
    _animSeq.Kill();
    _isDialogOpened = false;
    contextCanvasGroup->SetAlpha(0);
    contextCanvasGroup->Self()->SetLocalScale(0);
    SwitchCanvas(false);
}

void ContextDialogUI::SetVerticalPosition(VerticalPosition position) {
    const bool isBelow = position == VerticalPosition::Down;
    // Below its reference point the dialog hangs from its top edge, pivot 1; above it, it stands
    // on its bottom edge, pivot 0.
    SetPivot({contextPopupAreaTr->Pivot().x, isBelow ? 1 : 0});
    Self()->SetAnchoredPosition((isBelow ? referencePositionDown : referencePositionUp)->AnchoredPosition());
}

void ContextDialogUI::SetHorizontalPivot(float x) {
    SetPivot({x, contextPopupAreaTr->Pivot().y});
}

void ContextDialogUI::SetPivot(Vec2 pivot) {
    Self()->SetPivot(pivot);
    contextPopupAreaTr->SetPivot(pivot);
    Layout::MarkDirty(*contextPopupAreaTr);
}

// Flips the dialog if it crosses the bottom or top margin, then shifts it sideways by its pivot.
// The bottom is tested first, so a dialog that crosses both goes up. Likewise the right edge wins
// over the left.
void ContextDialogUI::KeepInside(const Rect& area, const Rect& dialog) {
    const Vec2 margin(marginHorizontal, marginVertical);
    const Vec2 before = dialog.min - (area.min + margin);
    const Vec2 beyond = dialog.Max() - (area.Max() - margin);
    if (before.y < 0) {
        SetVerticalPosition(VerticalPosition::Up);
    } else if (beyond.y > 0) {
        SetVerticalPosition(VerticalPosition::Down);
    }
    // Moving the pivot shifts the dialog and keeps it growing out of its anchor.
    const float overhang = beyond.x > 0 ? beyond.x : std::min(before.x, 0.f);
    // A dialog 200 wide that reaches 30 too far right goes from pivot 0.5 to 0.65, which moves it
    // 30 to the left. The pivot may leave the range 0 to 1. A width of zero would divide by zero.
    if (dialog.size.x > 0) SetHorizontalPivot(contextPopupAreaTr->Pivot().x + overhang / dialog.size.x);
}

void ContextDialogUI::AnimateTo(float openness) {
    // Scaled by the distance left to go: closing from alpha 0.25 takes a quarter of
    // `animDuration`, so an interrupted animation keeps its speed.
    const float duration = std::abs(openness - contextCanvasGroup->Alpha()) * animDuration;
    _animSeq.Kill();
    _animSeq = NewSequence()
                   .Append(Animate(contextCanvasGroup, Prop::Alpha, openness, duration))
                   .Join(Animate(contextCanvasGroup->Self(), Prop::Scale, Vec3(openness), duration));
}

void ContextDialogUI::SwitchCanvas(bool on) {
    if (canvas) canvas->SetEnabled(on);
}

void ContextDialogUI::HandleGlobalClick(Vec2 position) {
    // Worked out afresh at each press, before `HideDialog` clears `_isDialogOpened`. A press
    // inside the dialog, or while it is closed, leaves the flag false.
    _closedInFrame = _isDialogOpened && !UiSpace::ContainsScreenPoint(*contextPopupAreaTr, position);
    if (_closedInFrame) HideDialog();
}

}  // namespace Velquor
