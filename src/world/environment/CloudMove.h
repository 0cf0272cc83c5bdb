#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Velquor {

/// Drifts a cloud along Z, again and again, and fades it near both ends of its track.
class CloudMove : public Component {
private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Update() override;
    void Fade(float z);

    float minZ = 0;
    float maxZ = 0;
    float speed = 0.008f;
    bool useLocalPosition = false;
    float alpha = 1;

    MaterialPtr _cloudMaterial;
};

}  // namespace Velquor
