/*
 * Covers who owns a material, how material files inherit from one another, and how Sky mixes two
 * materials into one look. The tests change one material and then read its neighbours, to see that
 * shared ones stay as they were. Sky::Look is read right after each change, with no frame in
 * between.
 */
#include "engine/render/RenderFixture.h"
#include "engine/render/Sky.h"

namespace Velquor {
namespace {

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, AnOwnMaterialIsCopiedOnceAndReleasedWhenReplaced) {
    const MaterialPtr shared = Unlit(Color::White());
    const auto renderer = AddShape("Cube", {});
    renderer->SetMaterial(shared, 1);

    // A weak pointer watches the copy without keeping it alive, so it can tell when the renderer
    // lets go.
    const std::weak_ptr<Material> own = renderer->OwnMaterial(1);
    // This second call must return the same copy, or the black colour would not show through own.
    renderer->OwnMaterial(1)->SetMainColor(Color::Black());
    EXPECT_EQ(own.lock()->MainColor(), Color::Black());
    EXPECT_THAT(own.lock()->Name(), testing::HasSubstr(shared->Name()));
    EXPECT_EQ(shared->MainColor(), Color::White());
    EXPECT_EQ(renderer->OwnMaterial(2), nullptr);

    renderer->SetMaterial(shared, 1);
    EXPECT_TRUE(own.expired());
}

TEST_F(MaterialTest, FilesBuildOnABaseAndNameTheirFaults) {
    const auto load = [&](const std::string& name, std::string_view xml) {
        WriteAsset(name + ".xml", xml);
        return Material::LoadAsset(name);
    };

    load("materials/Glass", R"(<Material blend="Transparent" _Color="#FF000080" _Glossiness="0.9"/>)");
    // The blend mode and colour come from Glass, which has to be written first; only the
    // glossiness is replaced.
    const MaterialPtr frosted = load("materials/Frosted", R"(<Material base="materials/Glass" _Glossiness="0.2"/>)");
    EXPECT_EQ(frosted->Name(), "Frosted");
    EXPECT_TRUE(frosted->IsBlended());
    EXPECT_EQ(frosted->MainColor().ToHtml(), "FF0000");
    EXPECT_EQ(frosted->GetFloat("_Glossiness"), 0.2f);

    // The last file names itself as its base, which must end in an error and not in endless
    // loading.
    for (const char* xml : {R"(<Material shader="Velvet"/>)", R"(<Material _Color="1"/>)", R"(<Material shine="1"/>)",
                            R"(<Material base="materials/Bad"/>)"}) {
        EXPECT_THAT([&] { load("materials/Bad", xml); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("materials/Bad.xml")))
            << xml;
    }
}

TEST_F(MaterialTest, TheSkyBlendsItsMaterialsAndTurnsItsClouds) {
    const auto sky = Object::Create("Sky")->Add<Sky>();
    // A copy, because the speed set below would otherwise change the loaded asset itself.
    sky->dayMaterial = Material::LoadAsset("materials/sky/ClearDay")->Copy();
    sky->nightMaterial = Material::LoadAsset("materials/sky/ClearNight");
    sky->dayMaterial->SetFloat("_CloudsRotationSpeed", 5);
    RunFor(2);
    const SkyLook day = sky->Look();
    // Five degrees a second for two seconds; the tolerance leaves room for uneven frames.
    EXPECT_NEAR(day.cloudTurn, 10, 0.2);
    EXPECT_EQ(day.stars, 0);

    sky->ambientIntensity = 0.5f;
    EXPECT_THAT(sky->Look().ambientAbove, IsNear(day.ambientAbove / 2.0f));
    sky->blend = 1;
    // A blend of 1 leaves nothing of the day, and the look holds linear colours, so the material's
    // colour is converted before comparing.
    EXPECT_THAT(sky->Look().zenith, IsNear(sky->nightMaterial->GetColor("_ZenithColor").ToLinear()));
    EXPECT_EQ(sky->Look().stars, 1);
}

}  // namespace
}  // namespace Velquor
