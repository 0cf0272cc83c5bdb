#pragma once

#include "world/performance/PolygonSimplification.h"

namespace Velquor {

/// Simplifies the meshes below its object for good. For scenery that is never seen from near.
class StaticPolygonReducer : public Component {
public:
    void Initialize();

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, initializeOnStart, simplificationOptions); }
    void FirstFrame() override;

    bool initializeOnStart = true;
    PolygonSimplificationOptions simplificationOptions;
};

}  // namespace Velquor
