#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;

/// Keeps a label and its shadow saying the same.
class LabelWithShadowUI : public Component {
public:
    void SetText(const std::string& text);

private:
    void Describe(Fields& fields) override;

    Ref<TextField> label;
    Ref<TextField> labelShadow;
};

}  // namespace Velquor
