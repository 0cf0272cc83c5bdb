#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Graphic;
class TextField;
class TextSizer;

/// Makes a pill as wide as its icon and its text, also after a change of the interface language.
class DynamicWidthSizer : public Component {
public:
    void AdaptWidth();
    float GetSize() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    Task<> AdaptWidthNextFrame();

    Ref<Object> rectTransform;
    Ref<Graphic> icon;
    Ref<TextField> text;
    Ref<TextSizer> textSizer;
    float extraWidth = 0;
};

}  // namespace Velquor
