#pragma once

#include "engine/Engine.h"
#include "records/city/DevStatus.h"

namespace Velquor {

class Image;

/// Marks a city, level or language that is not released yet, with a coloured dot. Without a status it hides.
class DevStatusIndicatorUI : public Component {
public:
    void UpdateAccordingToDevStatus(std::optional<VelquorShared::DevStatus> devStatus);

protected:
    void DescribeColors(Fields& fields);
    /// Throws for an unknown status.
    Color ColorOf(VelquorShared::DevStatus devStatus) const;

private:
    void Describe(Fields& fields) override;
    virtual void Paint(VelquorShared::DevStatus devStatus);

    Ref<Image> circleBackground;
    Color colorDev;
    Color colorAlpha;
    Color colorBeta;
};

}  // namespace Velquor
