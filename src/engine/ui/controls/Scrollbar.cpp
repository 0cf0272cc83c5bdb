/*
 * Derives a thumb from a scroll view's range, viewport and normalized position, and turns a drag
 * along the track back into a normalized position. Nothing is cached: drawing and dragging both
 * compute the thumb anew, so they agree on its length. Without a thumb there is neither anything
 * to draw nor anything to drag.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/draw/UiDrawList.h"

namespace Velquor {

VQ_REGISTER(Scrollbar);

namespace {

constexpr float MIN_THUMB_LENGTH = 48;

}  // namespace

void Scrollbar::Draw(UiDrawList& list) {
    const std::optional<Rect> thumb = Thumb();
    // The radius is cut down to half the shorter side when the box is drawn, which leaves round
    // ends.
    if (thumb) list.AddBox({.rect = *thumb, .radii = Vec4(MIN_THUMB_LENGTH), .paint = {color}});
}

void Scrollbar::Dragged(const PointerEvent& event) {
    const std::optional<Rect> thumb = Thumb();
    const std::optional<Vec2> point = UiSpace::ToLocal(*Self(), event.probe);
    if (!thumb || !point || !view->IsRunning()) return;

    const int axis = Axis();
    const Rect& track = Self()->LocalRect();
    // The pointer sets the thumb's centre, which stays half a thumb away from both ends: on a
    // track from 0 to 200 with a thumb of 50, 25 maps to 0 and 175 to 1.
    const float margin = thumb->size[axis] / 2;
    const float position = InverseLerp(track.min[axis] + margin, track.Max()[axis] - margin, (*point)[axis]);
    axis == HORIZONTAL ? view->SetNormalizedX(position) : view->SetNormalizedY(position);
}

void Scrollbar::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, view);
}

void Scrollbar::Created() {
    if (!view) view = Require(FindInParents<ScrollView>());
}

int Scrollbar::Axis() const {
    return Self()->Width() > Self()->Height() ? HORIZONTAL : VERTICAL;
}

std::optional<Rect> Scrollbar::Thumb() const {
    const int axis = Axis();
    const float range = view ? view->Range()[axis] : 0;
    // A missing view counts as range 0, so the code below can rely on having one.
    if (range < 1) return std::nullopt;

    Rect thumb = Self()->LocalRect();
    const float track = thumb.size[axis];
    const float shown = view->Viewport()->Size()[axis];
    // The thumb's share of the track is the visible share of the content: 300 shown and a range of
    // 900 on a track of 400 give 400 * 300 / 1200 = 100. The outer minimum keeps the thumb within
    // a track shorter than 48.
    thumb.size[axis] = std::min(track, std::max(track * shown / (shown + range), MIN_THUMB_LENGTH));
    thumb.min[axis] += (track - thumb.size[axis]) * Clamp01(view->NormalizedPosition()[axis]);
    return thumb;
}

}  // namespace Velquor
