#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;

/// Fits its object to a text, within limits and with padding. A text in a layout group needs none of this.
class TextSizer : public Component {
public:
    VQ_MEMBER_ENUM(Mode, None, Horizontal, Vertical, Both);

    Ref<TextField> Text;
    bool ResizeTextObject = true;
    Vec2 Padding;
    Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 MinSize;
    Mode ControlAxes = Mode::Both;
    bool RefreshAutomatically = true;
    bool TryToHandleAbnormalHeight = false;

    /// Does nothing before the first frame.
    void RefreshImmediately();
    void RefreshWithNextFrame() { _forceRefresh = true; }
    Ref<Object> GetTextRect() const;

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { _hasStarted = _forceRefresh = true; }
    void Update() override;

    bool Controls(Mode axis) const { return ControlAxes == axis || ControlAxes == Mode::Both; }
    /// On an axis that is not controlled, the room that the object has takes the limit's place.
    Vec2 Limit(Vec2 limit) const;
    void Resize(Object& object, Vec2 size) const;

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    Vec2 _lastSize;
    bool _forceRefresh = false;
    bool _hasStarted = false;
};

}  // namespace Velquor
