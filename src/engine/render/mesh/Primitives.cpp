/*
 * Builds a fixed set of shapes from rectangular sheets of quads, each bent into place by a
 * function from uv to vertex. Flat faces, sphere and cylinder differ only in that function and in
 * how finely the sheet is cut. The meshes are made together on the first lookup and shared by
 * later ones.
 */
#include "engine/render/mesh/Primitives.h"

namespace Velquor::Primitives {
namespace {

using Axis::FORWARD;
using Axis::UP;

constexpr int CYLINDER_SIDES = 20;

/// Adds a sheet of quads. Seen from its front, u runs to the right and v downwards.
void AddSheet(MeshData& mesh, int columns, int rows, const std::function<MeshVertex(Vec2 uv)>& vertexAt) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            mesh.vertices.push_back(vertexAt(uv));
            mesh.vertices.back().uv = uv;
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A sheet of one quad has vertices 0 and 1 above 2 and 3, and gives the triangles 0,
            // 1, 3 and 0, 3, 2.
            const uint32_t above = first + row * (columns + 1) + column;
            const uint32_t below = above + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {above, above + 1, below + 1, above, below + 1, below});
        }
    }
}

void AddFace(MeshData& mesh, Vec3 normal, float offset) {
    // `UP` would be parallel to a vertical normal and make the cross product zero. Normals must
    // lie along an axis, or `up` would not lie in the face.
    const Vec3 up = normal.y == 0 ? UP : FORWARD;
    const Vec3 right = glm::cross(normal, up);
    AddSheet(mesh, 1, 1,
             [&](Vec2 uv) { return MeshVertex{normal * offset + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal}; });
}

Vec3 Around(float u) {
    // u 0.5 gives -Z and 0.75 gives +X. Both 0 and 1 give +Z, so the ends of a sheet meet there
    // with separate vertices and the texture does not run backwards.
    const float longitude = (u - 0.5f) * 2 * PI;
    return {std::sin(longitude), 0, -std::cos(longitude)};
}

MeshData Face(Vec3 normal) {
    MeshData mesh;
    AddFace(mesh, normal, 0);
    return mesh;
}

MeshData Cube() {
    MeshData mesh;
    for (Vec3 axis : {Vec3(1, 0, 0), UP, FORWARD}) {
        AddFace(mesh, axis, 0.5f);
        AddFace(mesh, -axis, 0.5f);
    }
    return mesh;
}

MeshData Sphere(int rings) {
    MeshData mesh;
    // Twice as many columns as rows keeps the steps equal in angle: 12 rings make 24 columns. The
    // first and last rows shrink to the poles.
    AddSheet(mesh, rings * 2, rings, [](Vec2 uv) {
        const Vec3 normal = Around(uv.x) * std::sin(uv.y * PI) + UP * std::cos(uv.y * PI);
        return MeshVertex{normal * 0.5f, normal};
    });
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    // The top runs from its centre to the rim, the side downwards, and the bottom from the rim to
    // its centre. Each sheet has its own rim vertices, which keeps the edges sharp.
    AddSheet(mesh, CYLINDER_SIDES, 1, [](Vec2 uv) { return MeshVertex{(Around(uv.x) * uv.y + UP) * 0.5f, UP}; });
    AddSheet(mesh, CYLINDER_SIDES, 1,
             [](Vec2 uv) { return MeshVertex{Around(uv.x) * 0.5f + UP * (0.5f - uv.y), Around(uv.x)}; });
    AddSheet(mesh, CYLINDER_SIDES, 1, [](Vec2 uv) { return MeshVertex{(Around(uv.x) * (1 - uv.y) - UP) * 0.5f, -UP}; });
    return mesh;
}

std::vector<MeshPtr> MakeAll() {
    std::pair<const char*, MeshData> shapes[] = {{"Cube", Cube()},       {"Cylinder", Cylinder()},
                                                 {"Plane", Face(UP)},    {"Quad", Face(-FORWARD)},
                                                 {"Sphere", Sphere(12)}, {"Globe", Sphere(48)}};
    std::vector<MeshPtr> meshes;
    for (auto& [name, data] : shapes) {
        data.name = name;
        meshes.push_back(Mesh::Create(std::move(data)));
    }
    return meshes;
}

}  // namespace

MeshPtr Find(std::string_view name) {
    // Built once, on the first call, and kept until the program ends. Callers receive the same
    // mesh, not a copy.
    static const std::vector<MeshPtr> meshes = MakeAll();
    const auto found = std::ranges::find(meshes, name, &Mesh::Name);
    return found == meshes.end() ? nullptr : *found;
}

}  // namespace Velquor::Primitives
