#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Opens the tapped link of the text on its object; the link's id is the address. For authored text only.
class TextHyperlinksSupport : public Component, public ClickListener {
public:
    void PointerClicked(const PointerEvent& event) override;

private:
    virtual void OpenLink(const std::string& id);
};

}  // namespace Velquor
