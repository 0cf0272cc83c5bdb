#pragma once

#include "engine/ui/layout/Layout.h"

namespace Velquor {

/// Tells the layout above an object how to treat it.
class LayoutElement : public Component {
public:
    /// The object's enabled element, or one with the defaults.
    static const LayoutElement& Of(const Object& object);

    float Min(int axis) const { return axis == HORIZONTAL ? minWidth : minHeight; }
    std::optional<float> Preferred(int axis) const { return axis == HORIZONTAL ? preferredWidth : preferredHeight; }
    /// A size brought within the limits; the minimum wins.
    float Limit(int axis, float size) const;
    /// Above 0, the object's length in a row or column is its share of the room that the others leave.
    float Flex() const { return flex; }
    bool IsIgnored() const { return ignore; }

    float MinWidth() const { return minWidth; }
    float MinHeight() const { return minHeight; }
    void SetMinWidth(float value) { Change(minWidth, value); }
    void SetMinHeight(float value) { Change(minHeight, value); }
    void SetMaxWidth(float value) { Change(maxWidth, value); }
    void SetMaxHeight(float value) { Change(maxHeight, value); }
    void SetPreferredWidth(std::optional<float> value) { Change(preferredWidth, value); }
    void SetPreferredHeight(std::optional<float> value) { Change(preferredHeight, value); }
    void SetFlex(float value) { Change(flex, value); }
    void SetIgnored(bool value) { Change(ignore, value); }

private:
    void Describe(Fields& fields) override;
    void Enabled() override { Layout::MarkDirty(*Self()); }
    void Disabled() override { Layout::MarkDirty(*Self()); }

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Layout::MarkDirty(*Self());
    }

    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = std::numeric_limits<float>::max();
    float maxHeight = std::numeric_limits<float>::max();
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    float flex = 0;
    bool ignore = false;
};

VQ_TWEEN_PROPERTY(MinWidth, MinWidth, SetMinWidth)
VQ_TWEEN_PROPERTY(MinHeight, MinHeight, SetMinHeight)

}  // namespace Velquor
