#pragma once

#include "engine/render/mesh/Mesh.h"

namespace Velquor::Primitives {

/// A built-in shape, one unit across and centred on the origin, or none for another name:
/// "Cube"; "Cylinder", upright; "Plane", facing up; "Quad", facing -Z; "Sphere", mapped like a world map with north up
/// and the middle of the picture at -Z; "Globe", the same with many more triangles.
MeshPtr Find(std::string_view name);

}  // namespace Velquor::Primitives
