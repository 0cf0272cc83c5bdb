/*
 * Turns an optional status into a visible or hidden object, and leaves the look to the virtual
 * `Paint`, which a subclass can replace. The colours are described apart from the circle, so that
 * such a subclass can have them without the dot.
 */
#include "ui/common/util/DevStatusIndicatorUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

using VelquorShared::DevStatus;

VQ_REGISTER(DevStatusIndicatorUI);

void DevStatusIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, circleBackground);
    DescribeColors(fields);
}

void DevStatusIndicatorUI::DescribeColors(Fields& fields) {
    VQ_FIELDS(fields, colorDev, colorAlpha, colorBeta);
    fields.SetMissingText("DevStatusIndicatorUI is missing required components");
}

void DevStatusIndicatorUI::UpdateAccordingToDevStatus(std::optional<DevStatus> devStatus) {
    // Painting comes before activation, so the object does not appear in the colour of an earlier
    // status.
    if (devStatus) Paint(*devStatus);
    Self()->SetActive(devStatus.has_value());
}

Color DevStatusIndicatorUI::ColorOf(DevStatus devStatus) const {
    switch (devStatus) {
        case DevStatus::Alpha: return colorAlpha;
        case DevStatus::Beta: return colorBeta;
        case DevStatus::Dev: return colorDev;
    }
    // Reached only by a value that has no case above.
    throw std::out_of_range("devStatus");
}

void DevStatusIndicatorUI::Paint(DevStatus devStatus) {
    circleBackground->SetColor(ColorOf(devStatus));
}

}  // namespace Velquor
