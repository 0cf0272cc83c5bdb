/*
 * Builds small binary glTF models in memory and checks how they are read, instantiated, animated
 * and let go of. PuppetData supplies the numbers and PUPPET the JSON that refers to them; together
 * they become the puppet file that the fixture writes for each of its tests. The later tests make
 * a second model with a picture, follow its lifetime over scene changes, and feed damaged files
 * straight to the reader.
 */
#include "engine/render/model/Model.h"

#include "engine/assets/Templates.h"
#include "engine/render/GlbFile.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/model/GltfReader.h"

namespace Velquor {
namespace {

/// A triangle that faces +Z, with a blend shape, hung on a joint that a clip moves; and a plain copy of it.
constexpr const char* PUPPET = R"(
    "materials":[{"name":"Felt","pbrMetallicRoughness":{"baseColorFactor":[0.214,0,1,1]}}],
    "meshes":[{"extras":{"targetNames":["Stretch"]},"primitives":[{"material":0,"indices":1,"targets":[{"POSITION":5}],
                "attributes":{"POSITION":0,"JOINTS_0":2,"WEIGHTS_0":3}}]},
              {"primitives":[{"indices":1,"attributes":{"POSITION":0}}]}],
    "skins":[{"joints":[1],"inverseBindMatrices":4}],
    "nodes":[{"name":"Body","mesh":0,"skin":0},
             {"name":"Arm","translation":[2,0,0],"children":[3]},
             {"name":"Sign","mesh":1,"translation":[0,0,9],"rotation":[0,0.7071068,0,0.7071068]},
             {"name":"Hand"}],
    "animations":[{"name":"Wave","samplers":[{"input":6,"output":7},{"input":6,"output":6}],
                   "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}},
                               {"sampler":1,"target":{"node":0,"path":"weights"}}]}])";

// The order of the calls is part of the data: PUPPET refers to these accessors by number, 0 to 7,
// so a new one belongs at the end.
GlbFile PuppetData() {
    GlbFile file;
    file.Add<float>("VEC3", 3, {2, 0, 0, 3, 0, 0, 2, 1, 0});
    file.Add<uint16_t>("SCALAR", 1, {0, 1, 2});
    // Joint 0 is an index into the skin's list, where it stands for node 1, the Arm.
    file.Add<uint16_t>("VEC4", 4, std::vector<uint16_t>(12, 0));
    file.Add<float>("VEC4", 4, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    // Stored column by column, so this moves x by -2. It cancels the Arm's own 2, which leaves the
    // triangle in place at rest.
    file.Add<float>("MAT4", 16, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -2, 0, 0, 1});
    // Only the middle vertex moves, by 4 along x.
    file.Add<float>("VEC3", 3, {0, 0, 0, 4, 0, 0, 0, 0, 0});
    // Serves twice: as the key times of both samplers, and as the weights of the second one.
    file.Add<float>("SCALAR", 1, {0, 0.5f});
    file.Add<float>("VEC3", 3, {2, 0, 0, 5, 1, 0});
    return file;
}

std::string PuppetBytes() {
    return PuppetData().Bytes(PuppetData().Json(PUPPET));
}

class ModelTest : public RenderFixture {
protected:
    ModelTest() { WriteAsset("models/puppet.glb", PuppetBytes()); }
};

TEST_F(ModelTest, MirrorsXAndKeepsTheFront) {
    const auto model = Model::Load("models/puppet");
    const MeshData& mesh = model->MeshOf("Body")->Data();
    // The file has this vertex at x 3. Mirroring x also turns the winding round, so the reader has
    // to reverse it for the normal, which the file does not give, to stay on +Z.
    EXPECT_THAT(mesh.vertices[1].position, IsNear({-3, 0, 0}));
    EXPECT_THAT(mesh.vertices[1].normal, IsNear({0, 0, 1}));
    // The file turns the Sign a quarter about Y, which takes +Z to +X, and mirroring makes that
    // -X.
    EXPECT_THAT(model->nodes[2].rotation * Axis::FORWARD, IsNear({-1, 0, 0}));
    // glTF colour factors are linear: 0.214 is about 0.5 in sRGB, hence 7F.
    EXPECT_EQ(Material::LoadAsset("models/puppet#Felt")->MainColor().ToHtml(), "7F00FF");

    const ModelClip& clip = *model->FindClip("Wave");
    EXPECT_EQ(clip.duration, 0.5f);
    EXPECT_THAT(clip.tracks[0].values, testing::ElementsAre(-2, 0, 0, -5, 1, 0));
    // Weights run from 0 to 1 in the file but from 0 to 100 here, so 0.5 becomes 50.
    EXPECT_THAT(clip.tracks[1].values, testing::ElementsAre(0, 50));
}

TEST_F(ModelTest, EachCopyFollowsItsOwnJointsAndWeights) {
    const Ref<Object> still = Instantiate("models/puppet");
    // Copied from an object and not from the file, so the new skin has to be bound to the joints
    // of the copy, or moving its Arm would do nothing.
    const Ref<Object> moved = Instantiate(still);
    const auto skin = moved->FindInChildren<SkinnedMeshRenderer>();
    moved->FindChild("Arm")->SetLocalY(10);
    EXPECT_THAT(skin->WorldBounds().min, IsNear({-3, 10, 0}));
    EXPECT_THAT(still->FindInChildren<SkinnedMeshRenderer>()->WorldBounds().min, IsNear({-3, 0, 0}));

    EXPECT_FALSE(skin->SetBlendShapeWeight("Frown", 100));
    EXPECT_TRUE(skin->SetBlendShapeWeight("Stretch", 50));
    // Half of the stretch gives 3 + 0.5 * 4 = 5, mirrored. The raised Arm does not show in y,
    // since morphing comes before the joints.
    EXPECT_THAT(skin->Morphed()->vertices[1].position, IsNear({-5, 0, 0}));
    skin->SetBlendShapeWeight("Stretch", 0);
    // Back at the exact start, so each weight is applied to the original shape and not to the last
    // result.
    EXPECT_THAT(skin->Morphed()->vertices[1].position, IsNear({-3, 0, 0}));
    // A copy whose weights were not touched has no morphed mesh of its own.
    EXPECT_EQ(still->FindInChildren<SkinnedMeshRenderer>()->Morphed(), nullptr);
}

TEST_F(ModelTest, OneNodeIsATemplateAtTheOrigin) {
    const Ref<Object> sign = Instantiate("models/puppet#Sign");
    // The file puts the Sign at z 9; as a template of its own it drops that position.
    EXPECT_THAT(sign->Position(), IsNear({0, 0, 0}));
    EXPECT_TRUE(sign->Find<MeshRenderer>());
    // Hand is a node of the file but has no mesh.
    EXPECT_THROW(Instantiate("models/puppet#Hand"), AssetError);
}

TEST_F(ModelTest, APlaceLeftBehindLetsGoOfItsModelAndPicturesOnceTheLastMaterialShowingThemGoes) {
    GlbFile file = PuppetData();
    // The returned number is a buffer view, not an accessor, and is put into the JSON as the
    // image's source.
    const int picture = file.AddView(Bitmap(2, 2, {255, 0, 0, 255}).EncodePng());
    WriteAsset("models/sign.glb", file.Bytes(file.Json(fmt::format(R"(
        "materials":[{{"name":"Paint","pbrMetallicRoughness":{{"baseColorTexture":{{"index":0}}}}}}],
        "textures":[{{"source":0}}], "images":[{{"bufferView":{},"mimeType":"image/png"}}],
        "meshes":[{{"primitives":[{{"material":0,"indices":1,"attributes":{{"POSITION":0}}}}]}}],
        "nodes":[{{"name":"Board","mesh":0}}])",
                                                                   picture))));
    WriteAsset("scenes/Street.xml", R"(<Scene><Object name="Sign" template="models/sign"/></Scene>)");
    WriteAsset("scenes/Home.xml", R"(<Scene><Object name="Room"/></Scene>)");
    WriteAsset("templates/Lamp.xml", R"(<Object name="Lamp" template="models/puppet#Sign"/>)");
    const Ref<Object> shared = Templates::Load("Lamp");
    // Looks the object up anew at each call, as the Street is loaded twice, and reads the shared
    // material so that the renderer makes no copy.
    const auto paintOfTheStreet = [] {
        return Scenes::FindObject("Sign/Board")->Find<MeshRenderer>()->SharedMaterial()->MainTexture();
    };

    Scenes::LoadNow("Street");
    // This reference does not keep the texture alive; it turns false once the texture is gone,
    // which the checks below rely on.
    const Ref<Texture> paint = paintOfTheStreet();
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->GetPixel(0, 0).ToHtml(), "FF0000");
    const size_t texturesOnTheStreet = Texture::All().count;
    // The number is kept in place of the mesh, because it has to be compared after the mesh was
    // let go.
    const int board = Scenes::FindObject("Sign/Board")->Find<MeshRenderer>()->mesh->InstanceId();
    // This copy shares the picture and becomes its last user once the Street's template has gone.
    MaterialPtr kept = Scenes::FindObject("Sign/Board")->Find<MeshRenderer>()->SharedMaterial()->Copy();

    // The home right after a place keeps what the place was made of, for going back.
    Scenes::LoadNow("Home");
    EXPECT_TRUE(Templates::IsKept("models/sign"));
    // The second load in a row without the Street is what lets its template go.
    Scenes::LoadNow("Home");
    EXPECT_FALSE(Templates::IsKept("models/sign"));
    RunFrames();
    EXPECT_TRUE(paint) << "a copy of its material still shows it";
    kept.reset();
    // The texture goes together with its last material, with no frame needed in between.
    EXPECT_FALSE(paint);
    EXPECT_EQ(Texture::All().count, texturesOnTheStreet - 1);
    // Handed out as a reference, a template stays; the one it was made from is let go all the same.
    EXPECT_TRUE(shared);
    EXPECT_TRUE(Templates::IsKept("Lamp"));
    EXPECT_FALSE(Templates::IsKept("models/puppet#Sign"));

    Scenes::LoadNow("Street");
    EXPECT_EQ(paintOfTheStreet()->GetPixel(0, 0).ToHtml(), "FF0000");
    EXPECT_NE(Scenes::FindObject("Sign/Board")->Find<MeshRenderer>()->mesh->InstanceId(), board) << "read again";
}

TEST(GltfReaderTest, DamageIsAnErrorThatNamesTheFile) {
    const auto rejects = [](const std::string& bytes) {
        EXPECT_THAT([&] { ReadGltf("models/bad", bytes); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("models/bad.glb")));
    };
    const std::string whole = PuppetBytes();
    // Cuts the file off at every 37th byte, starting with an empty one and stopping short of the
    // whole.
    for (size_t length = 0; length < whole.size(); length += 37) rejects(whole.substr(0, length));

    // Each pair breaks one link in the JSON. A count of 300, for example, reaches far past the
    // buffer, accessor 3 holds floats where joints need integers, and accessor 0 gives three
    // values for two key times.
    const std::pair<std::string, std::string> DAMAGE[] = {
        {R"("count":3)", R"("count":300)"},
        {R"("byteOffset":0)", R"("byteOffset":99999)"},
        {R"("material":0)", R"("material":7)"},
        {R"("indices":1)", R"("indices":7)"},
        {R"("joints":[1])", R"("joints":[9])"},
        {R"("JOINTS_0":2)", R"("JOINTS_0":3)"},
        {R"("children":[3])", R"("children":[3,3])"},
        {R"("output":7)", R"("output":0)"},
        {R"("buffers":[{)", R"("buffers":[{"uri":"/etc/passwd",)"},
    };
    for (const auto& [sound, damaged] : DAMAGE) {
        SCOPED_TRACE(damaged);
        std::string json = PuppetData().Json(PUPPET);
        // Only the first match is replaced, and Bytes works out the lengths anew, so the container
        // stays well formed. If the sound text no longer occurs in the JSON, replace throws
        // std::out_of_range.
        rejects(PuppetData().Bytes(json.replace(json.find(sound), sound.size(), damaged)));
    }
}

}  // namespace
}  // namespace Velquor
