#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;

/// Shows the app's version and, outside production, which backend it talks to.
class VersionLabelUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<TextField> text;
};

}  // namespace Velquor
