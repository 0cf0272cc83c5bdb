#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Polyline;

/// A piece of a graph's line. An inactive one touches a value of zero.
class GraphLineUI : public Component {
public:
    void Initialize(std::vector<Vec2> points, bool isActive);

private:
    void Describe(Fields& fields) override;

    Ref<Polyline> lineRenderer;
    Color colorDefault;
    Color colorInactive;
};

}  // namespace Velquor
