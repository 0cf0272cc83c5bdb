#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Velquor {

/// Gives its object the size of its content, such as a text, even where it has a size of its own.
class ContentFitter : public LayoutController {
public:
    void SetFits(bool fitsWidth, bool fitsHeight);

private:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Apply() override;

    bool width = false;
    bool height = true;
};

}  // namespace Velquor
