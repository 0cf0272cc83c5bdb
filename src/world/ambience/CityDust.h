#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Motes that drift in the sunlight of midday and the afternoon.
class CityDust : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, moveSpeed, moveYMax, scaleSpeed, scaleMax); }
    void Created() override;
    void FirstFrame() override;
    void Update() override;

    float moveSpeed = 0.3f;
    float moveYMax = 0.01f;
    float scaleSpeed = 0.2f;
    float scaleMax = 0.1f;

    Vec3 _startPos{0};
    Vec3 _startScale{1};
};

}  // namespace Velquor
