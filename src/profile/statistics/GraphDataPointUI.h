#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class TextField;

/// One column of a graph: a dot and its label. Its pivot is its bottom-left corner.
class GraphDataPointUI : public Component {
public:
    struct Look {
        /// From 0 on the zero line to 1 at the top.
        float valueNormalized = 0;
        std::string labelText;
        bool showLabel = false;
        bool showDot = false;
    };

    void Initialize(const Look& look);
    void ShowShadow(bool show) { dotShadow->SetActive(show); }

    Vec2 GetDotPosition() const { return dotWrapper->AnchoredPosition(); }
    Vec2 GetBottomPosition() const { return {0, minDotY}; }
    float GetWidth() const { return container->Width(); }
    float GetHeight() const { return container->Height(); }
    bool IsVisible() const { return _look.showDot; }
    bool HasValue() const { return _look.valueNormalized > 0; }

private:
    void Describe(Fields& fields) override;

    Ref<Object> container;
    Ref<TextField> dateLabel;
    Ref<Object> dotWrapper;
    Ref<Image> dot;
    Ref<Object> dotShadow;
    /// The height of the zero line.
    float minDotY = 10;
    Color colorDefault;
    Color colorInactive;

    Look _look;
};

}  // namespace Velquor
