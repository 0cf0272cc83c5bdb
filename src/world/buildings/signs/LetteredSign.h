#pragma once

#include "world/performance/LODAdjustable.h"

namespace Velquor {

class Canvas;
class TextField;
class TextLocalizationFixer;

/// A sign with one text, which is hidden together with whatever carries it.
class LetteredSign : public LODAdjustable {
public:
    void OnLODChanged(bool isShown, DistanceLevel distanceLevel) override;

    Ref<TextField> GetSignText() const { return signText; }
    Ref<Canvas> GetTextRenderer() const { return textRenderer; }

protected:
    void Describe(Fields& fields) override;
    void Write(std::string text);

    Ref<TextField> signText;
    Ref<TextLocalizationFixer> signTextLocalizationFixer;
    /// The canvas in the world that draws the text.
    Ref<Canvas> textRenderer;
};

}  // namespace Velquor
