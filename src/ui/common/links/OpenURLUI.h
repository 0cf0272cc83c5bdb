#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Opens a page at a tap on its object, with a click sound, and only once for a double tap.
class OpenURLUI : public Component, public ClickListener {
public:
    void PointerClicked(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, UrlToOpen); }

    std::string UrlToOpen;

    std::optional<double> _lastClickTime;
};

}  // namespace Velquor
