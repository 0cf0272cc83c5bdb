#pragma once

#include "engine/Engine.h"

namespace Velquor {

class LineLayout;

/// Orders a row or column by the origin language's direction, and pushes its children to that language's starting
/// side. A plain row mirrors by itself; this is for one whose order is to be chosen for each direction.
class ArabicLayoutReverser : public Component {
public:
    void SetLayoutDirectionAccordingToOriginLanguage();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { SetLayoutDirectionAccordingToOriginLanguage(); }

    Task<> HandleOriginLanguageChanged();

    Ref<LineLayout> layoutGroup;
    bool reverseLayoutIfArabic = true;
    bool reverseLayoutIfNotArabic = false;
};

}  // namespace Velquor
