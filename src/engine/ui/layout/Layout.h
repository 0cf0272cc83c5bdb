#pragma once

// Automatic layout. On each axis an object either has a size of its own, because a file or code gave it one, or takes
// the size that its content prefers. Layouts keep the first kind and work out the second.
//
// Changes are collected and applied once a frame, before drawing, so an unchanged screen costs nothing.

#include "engine/Engine.h"

namespace Velquor {

/// Indices into a `Vec2`.
constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;

/// A component whose content has a natural size, such as a text. It calls `Layout::MarkDirty` when that changes and
/// when it is enabled or disabled, but not when it is resized. Both queries may be repeated and should be cheap then.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    /// True when the answers depend on the object's children.
    virtual bool MeasuresChildren() const { return false; }
};

namespace Layout {

/// What the object's content prefers has changed.
void MarkDirty(const Object& object);
/// Applies every pending change now, so that sizes and positions can be read. Inactive objects are not laid out.
void Rebuild();
/// The same, after marking the object.
void Rebuild(const Object& object);

/// The size that an object asks of a layout: its own, else its content's, within the limits of its `LayoutElement`.
float WidthOf(const Object& object);
float HeightOf(const Object& object, float width);
/// The same, disregarding a size of its own. None when it has no content to measure.
std::optional<float> ContentSize(const Object& object, int axis, float width = 0);

/// How many times a layout has been applied since the program started.
int64_t AppliedCount();

/// Under right-to-left, layouts and `Mirror` components swap left and right.
bool IsRightToLeft();
void SetRightToLeft(bool rightToLeft);
inline Event<> OnDirectionChanged;

}  // namespace Layout
}  // namespace Velquor
