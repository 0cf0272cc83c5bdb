#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;
class TextLocalizationFixer;

class TextDynamicWidth : public Component {
public:
    /// Makes the label as wide as its text is drawn.
    void Fix(Ref<TextField> label);

private:
    void Describe(Fields& fields) override;

    Ref<TextLocalizationFixer> _textLocalizationFixer;
};

}  // namespace Velquor
