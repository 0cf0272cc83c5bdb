#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Velquor {

/// Draws the blinking caret, or the selection, of the text field on its object. An `InputField` adds and drives it.
class TextCaret : public Graphic {
public:
    void Select(int anchor, int caret);
    /// In the object's local units.
    Rect CaretRect() const;

    void Draw(UiDrawList& list) override;

private:
    void DrawSelection(UiDrawList& list) const;

    int _anchor = 0;
    int _caret = 0;
    double _blinkStart = 0;
};

}  // namespace Velquor
