/*
 * Checks mesh simplification and merging through triangle counts, bounds and blend shape offsets.
 * The inputs are built-in shapes, so the expected numbers follow from simple geometry.
 */
#include "engine/render/RenderFixture.h"
#include "engine/render/mesh/MeshMerging.h"
#include "engine/render/mesh/MeshSimplifier.h"

namespace Velquor {
namespace {

using MeshToolsTest = RenderFixture;

TEST_F(MeshToolsTest, SimplifyingKeepsTheShapeAndItsBlendShapes) {
    MeshData data = Mesh::LoadAsset("Globe")->Data();
    BlendShape& swell = data.blendShapes.emplace_back(BlendShape{"Swell"});
    // Each offset equals its vertex's own position, so the simplifier has to treat offsets just as
    // it treats positions for the check at the end to hold.
    for (uint32_t i = 0; i < data.vertices.size(); ++i) swell.offsets.push_back({i, data.vertices[i].position});
    const MeshPtr original = Mesh::Create(data);

    const MeshPtr simple = SimplifyMesh(*original, {.simplificationStrength = 75});
    // A strength of 75 takes away about three quarters of the triangles.
    EXPECT_NEAR(simple->TriangleCount(), original->TriangleCount() / 4, 200);
    EXPECT_THAT(simple->LocalBounds().Size(), IsNear(Vec3(1), 0.03f));
    const MeshData& result = simple->Data();
    ASSERT_EQ(result.blendShapes[0].offsets.size(), result.vertices.size());
    for (const auto& offset : result.blendShapes[0].offsets) {
        ASSERT_EQ(offset.position, result.vertices[offset.vertex].position);
    }
}

TEST_F(MeshToolsTest, SimplifyingLeavesABoxItsSharpFaces) {
    const MeshPtr box = SimplifyMesh(*Mesh::LoadAsset("Cube"), {.simplificationStrength = 90});
    EXPECT_EQ(box->TriangleCount(), 12u);
    // Six faces with four corners each: corners are not shared between faces, as that would smooth
    // the edges.
    EXPECT_EQ(box->Data().vertices.size(), 24u);
}

TEST_F(MeshToolsTest, CombiningMergesByMaterialAndReportsWhatItCannot) {
    const Ref<Object> root = Object::Create("Stall");
    root->SetPosition({100, 0, 0});
    const auto left = AddShape("Cube", {-2, 0, 0}, root);
    AddShape("Cube", {2, 0, 0}, root);
    AddShape("Quad", {0, 0, 0}, root)->SetMaterial(Unlit(Color::White()));
    // Placed far up, so that it would stretch the bounds to 50.5 if it were merged by mistake.
    AddShape("Cube", {0, 50, 0}, root)->SetEnabled(false);
    AddShape("Sphere", {}, root)->mesh = nullptr;

    std::vector<std::string> errors;
    CombineMeshes(root,
                  [&](const auto& title, const auto& description) { errors.push_back(title + ": " + description); });

    const auto combined = root->FindChild("CombinedMesh")->Find<MeshRenderer>();
    EXPECT_EQ(combined->SlotCount(), 2u);
    // Two cubes of 12 triangles and a quad of 2, in one slot for each of the two materials.
    EXPECT_EQ(combined->mesh->TriangleCount(), 26u);
    // The right cube ends at 100 + 2 + 0.5, so the root's own position counts exactly once.
    EXPECT_THAT(combined->WorldBounds().max, IsNear({102.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(left->IsEnabled());
    // The missing mesh is reported without stopping the merge, and the disabled cube is skipped
    // silently.
    EXPECT_THAT(errors, testing::ElementsAre("Missing mesh: Stall/Sphere has no mesh to combine."));
}

}  // namespace
}  // namespace Velquor
