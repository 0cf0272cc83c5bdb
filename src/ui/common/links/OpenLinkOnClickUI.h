#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Silently opens a page at a tap on its object, or through the action "OpenUrl".
class OpenLinkOnClickUI : public Component, public ClickListener {
public:
    void OpenUrl() const;

    void PointerClicked(const PointerEvent& event) override { OpenUrl(); }
    bool RunAction(std::string_view action, std::string_view value) override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, url); }

    std::string url;
};

}  // namespace Velquor
