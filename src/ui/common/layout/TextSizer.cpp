/*
 * Resizes its object, and optionally the text's own, to the text's preferred size held between
 * limits, plus padding. Update compares the text, the object's size and the axes with those of the
 * last pass and refreshes on a difference or on request. RefreshImmediately does the work and
 * stores the values for the next comparison.
 */
#include "ui/common/layout/TextSizer.h"

#include "engine/text/TextField.h"

namespace Velquor {
namespace {

/// A height of more than this many times that of the lines is not believed.
constexpr float ABNORMAL_HEIGHT_FACTOR = 4;

}  // namespace

VQ_REGISTER(TextSizer);

void TextSizer::Describe(Fields& fields) {
    VQ_FIELDS(fields, Text, ResizeTextObject, Padding, MaxSize, MinSize, ControlAxes);
    VQ_FIELDS(fields, RefreshAutomatically, TryToHandleAbnormalHeight);
}

void TextSizer::Update() {
    if (!Text || !RefreshAutomatically) return;
    if (_forceRefresh || Text->Text() != _lastText || Self()->Size() != _lastSize || ControlAxes != _lastControlAxes)
        RefreshImmediately();
}

void TextSizer::RefreshImmediately() {
    if (!_hasStarted || !Text) return;
    const Vec2 max = Limit(MaxSize);
    // The minimum is applied last and wins over a smaller maximum. Padding comes on top of the
    // limits: a preferred width of 300 with a maximum of 200 and a padding of 20 gives 220.
    Vec2 size = glm::max(glm::min(Text->PreferredSize(max), max), Limit(MinSize)) + Padding;
    if (TryToHandleAbnormalHeight) {
        // Allows for one line more than there are: three lines at font size 20 give 80, so a
        // height above 320 is replaced by 80.
        const float linesHeight = Text->FontSize() * static_cast<float>(Text->LineCount() + 1);
        if (size.y > ABNORMAL_HEIGHT_FACTOR * linesHeight) size.y = linesHeight;
    }
    Resize(*Self(), size);
    if (ResizeTextObject) Resize(*Text->Self(), size);

    _lastText = Text->Text();
    // Read back after the resize, so that this pass's own change does not start another one in
    // Update.
    _lastSize = Self()->Size();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
}

Ref<Object> TextSizer::GetTextRect() const {
    return Text->Self();
}

Vec2 TextSizer::Limit(Vec2 limit) const {
    // With only the height controlled, an object 200 wide with a padding of 20 has its text
    // measured against a width of 180.
    const Vec2 room = Self()->Size() - Padding;
    return {Controls(Mode::Horizontal) ? limit.x : room.x, Controls(Mode::Vertical) ? limit.y : room.y};
}

void TextSizer::Resize(Object& object, Vec2 size) const {
    if (Controls(Mode::Horizontal)) object.SetWidth(size.x);
    if (Controls(Mode::Vertical)) object.SetHeight(size.y);
}

}  // namespace Velquor
