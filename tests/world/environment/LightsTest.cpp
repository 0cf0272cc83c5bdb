#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "world/CityTest.h"

namespace Velquor {
namespace {

class LightsTest : public CityTest {
protected:
    Ref<Object> SpawnLamp(Vec3 position) {
        const Ref<Object> lamp = Spawn("town/Lamp", position);
        RunFrames(SETTLING_FRAMES);
        return lamp;
    }

    static Light::Mode ModeOf(Ref<Object> lamp) { return lamp->FindDeep("Light")->Find<Light>()->mode; }
};

TEST_F(LightsTest, AStreetLampBurnsFromJustBeforeSunsetToJustAfterSunrise) {
    const Ref<Object> lamp = SpawnLamp({0, 0, 12});
    const Ref<Light> light = lamp->FindDeep("Light")->Find<Light>();
    const Ref<MeshRenderer> lantern = lamp->FindDeep("Lantern")->Find<MeshRenderer>();
    const MaterialPtr lit = Material::LoadAsset("materials/TownGlassLit");
    EXPECT_FALSE(light->IsEnabled());

    // With a twilight of half an hour, the lamps burn from a quarter of an hour before sunset to a quarter after
    // sunrise.
    for (const auto& [hour, minute, burns] :
         {std::tuple{19, 44, false}, {19, 46, true}, {23, 0, true}, {6, 14, true}, {6, 16, false}, {12, 0, false}}) {
        Announce(hour + minute / 60.0);
        EXPECT_EQ(light->IsEnabled(), burns) << hour << ":" << minute;
        EXPECT_EQ(lantern->SharedMaterial() == lit, burns) << hour << ":" << minute;
    }
}

TEST_F(LightsTest, NearLampsGetTheirOwnLightAndKeepItUntilTheLearnerMoves) {
    const Ref<Object> inView = SpawnLamp({0, 0, 30});
    const Ref<Object> distant = SpawnLamp({0, 0, 48});
    const Ref<Object> behind = SpawnLamp({0, 0, -10});
    EXPECT_EQ(ModeOf(inView), Light::Mode::PerPixel);
    EXPECT_EQ(ModeOf(distant), Light::Mode::Automatic);
    EXPECT_EQ(ModeOf(behind), Light::Mode::PerPixel);

    // The learner comes nearer the distant lamp unannounced: the decision stands until they are placed.
    Game().PlayerController->Self()->SetPosition({0, 0, 25});
    RunFrames(SETTLING_FRAMES);
    EXPECT_EQ(ModeOf(distant), Light::Mode::Automatic);
    Game().PlayerController->SetPlayerPosition({0, 0, 40});
    RunFrames(SETTLING_FRAMES);
    EXPECT_EQ(ModeOf(distant), Light::Mode::PerPixel);
}

}  // namespace
}  // namespace Velquor
