#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Gives an element of a screen a name that an overlay tutorial can point at.
class UIElementIdentifier : public Component {
public:
    const std::string& ElementId() const { return _elementId; }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, _elementId); }

    std::string _elementId;
};

}  // namespace Velquor
