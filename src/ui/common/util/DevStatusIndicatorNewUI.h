#pragma once

#include "ui/common/util/DevStatusIndicatorUI.h"

namespace Velquor {

class TextField;

/// The same mark as a pill that names the status.
class DevStatusIndicatorNewUI : public DevStatusIndicatorUI {
private:
    void Describe(Fields& fields) override;
    void Paint(VelquorShared::DevStatus devStatus) override;

    Ref<Image> background;
    Ref<TextField> text;
};

}  // namespace Velquor
