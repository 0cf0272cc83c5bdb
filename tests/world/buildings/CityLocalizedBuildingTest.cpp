/*
 * Builds houses for the announced city and checks their front, lettering, window light, shutters
 * and chimney smoke. A test spawns a house or a plot, changes the fixture's city or weather, and
 * calls Announce, after which the building picks a template or updates the one it has. Window
 * changes can lag behind the announcement, so later checks wait for the longest delay first.
 * Opening hours are tested on their own, without a scene.
 */
#include "world/buildings/CityLocalizedBuilding.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextField.h"
#include "world/CityTest.h"
#include "world/buildings/SmokeParticleEffect.h"

namespace Velquor {
namespace {

class CityLocalizedBuildingTest : public CityTest {
protected:
    // `fields` adds attributes to the building component and `content` adds elements inside it.
    // The generic bakery is preset, so a plot with no further data still gets a house.
    Ref<Object> SpawnPlot(std::string_view fields, std::string_view content = "") {
        return SpawnXml(fmt::format(R"(<Object name="Plot" template="town/Plot">
            <CityLocalizedBuilding genericBuildingAsset="town/houses/generic/Bakery" {}>{}</CityLocalizedBuilding></Object>)",
                                    fields, content));
    }

    // Compares the shared material itself with the loaded asset, so a window with a copy of the
    // lit glass would not count. An empty prefix counts the windows of every name.
    static int LitWindows(Ref<Object> house, std::string_view namePrefix) {
        return static_cast<int>(std::ranges::count_if(house->FindAllInChildren<Renderer>(), [&](Ref<Renderer> glass) {
            return glass->Self()->Name().starts_with(namePrefix) &&
                   glass->SharedMaterial() == Material::LoadAsset("materials/TownGlassLit");
        }));
    }
};

TEST_F(CityLocalizedBuildingTest, EachCityGetsItsOwnHouseAndLettering) {
    const std::pair<const char*, const char*> cases[] = {
        {"madrid", "PANADERÍA"}, {"new-york", "BAKERY"}, {"cairo", "مخبز"}, {"Cairo", "???"}};
    std::set<MeshPtr> fronts;
    for (const auto& [key, lettering] : cases) {
        const Ref<Object> house = Spawn("town/Bakery");
        city.Key = key;
        Announce(12);
        EXPECT_EQ(house->FindInChildren<TextField>()->Text(), lettering);
        fronts.insert(house->FindDeep("Front")->Find<MeshRenderer>()->mesh);
    }
    EXPECT_EQ(fronts.size(), 4);
}

TEST_F(CityLocalizedBuildingTest, FallsBackToTheGenericHouse) {
    // The city matches the entry for madrid, so the building tries the template that does not
    // exist before it turns to the generic one. Both parts of the message are expected.
    ExpectError("CityLocalizedBuilding: Error loading building template; ");
    ExpectError("town/houses/Gone");
    const Ref<Object> plot = SpawnPlot(
        "",
        R"(<localizedBuildings><B cityKey="madrid" buildingTemplateAsset="town/houses/Gone"/></localizedBuildings>)");
    Announce(12);
    EXPECT_TRUE(plot->FindDeep("Sign"));
}

TEST_F(CityLocalizedBuildingTest, WindowsAndShuttersFollowTheHourAndReleaseTheirGlass) {
    // The curve holds the share of lit rooms at one half. The sun sets at 20, so 21 and 23 are
    // night, but the shop front is open at 21 and closed at 23.
    const Ref<Object> plot = SpawnPlot(R"(lightsDuringNightCurve="0 0.5")");
    Announce(21);
    EXPECT_EQ(LitWindows(plot, "Rooms"), 2) << "half of five rounds to even";
    EXPECT_EQ(LitWindows(plot, "Front"), 1);
    EXPECT_FALSE(Shows(plot, "Shutter"));

    Announce(23);
    // Windows change after a delay of up to this length; reading them earlier could still find the
    // old state.
    RunFor(CityLocalizedBuilding::WindowChangeMaxDelay);
    EXPECT_EQ(LitWindows(plot, "Front"), 0);
    EXPECT_TRUE(Shows(plot, "Shutter"));
    // A weak pointer does not keep the glass alive, so its expiry after the change to day proves
    // that the building has let go of it.
    const std::weak_ptr<Material> nightGlass = plot->FindDeep("Front")->Find<Renderer>()->SharedMaterial();

    Announce(12);
    RunFor(CityLocalizedBuilding::WindowChangeMaxDelay);
    EXPECT_EQ(LitWindows(plot, ""), 0);
    EXPECT_FALSE(Shows(plot, "Shutter"));
    EXPECT_TRUE(nightGlass.expired());
}

TEST(OpeningHoursTest, IncludeTheClosingHourOnlyWithinOneDay) {
    // From 18 to 2 the range crosses midnight: 23 and 1.5 are open, and 2 itself is closed. From 8
    // to 21 the closing hour still counts as open, and 21.01 is closed.
    const std::tuple<float, float, float, bool> cases[] = {{18, 2, 23, false},    {18, 2, 1.5f, false},
                                                           {18, 2, 2, true},      {8, 21, 21, false},
                                                           {8, 21, 21.01f, true}, {8, 21, 7.9f, true}};
    for (const auto& [opening, closing, hour, isClosed] : cases) {
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((CityLocalizedBuilding::OpeningHours{{}, opening, closing}.IsClosedAt(hour)), isClosed) << hour;
    }
}

TEST_F(CityLocalizedBuildingTest, TheChimneySmokesInTheColdAndKeepsItsSmokeWhileOnlyTheWindChanges) {
    const Ref<Object> plot = SpawnPlot(R"(chimneyUseAtTemperatureCurve="0 0, 1 2")");
    weather.TemperatureCelsius = -5;
    Announce(12);
    const Ref<ParticleSystem> smoke = plot->FindInChildren<ParticleSystem>();
    ASSERT_TRUE(smoke);

    // Only the wind changes, and the force is read through the reference taken before. It would be
    // empty if the smoke had been replaced instead of adjusted.
    weather.WindSpeed = 16.5;
    weather.WindDegrees = 90;
    Announce(12);
    EXPECT_LT(glm::distance(smoke->force, Vec3(1, 0, 0)), 1e-4);

    // The plot stands at z = 12, so the player is now 48 units away and the smoke is switched off
    // without being removed.
    Game().PlayerController->SetPlayerPosition({0, 1.6f, 60});
    RunFrames(2);
    EXPECT_FALSE(smoke->Self()->IsActive());

    weather.TemperatureCelsius = 15;
    Announce(12);
    // At 15 degrees the smoke is gone altogether, so the reference itself becomes empty.
    EXPECT_FALSE(smoke);
}

}  // namespace
}  // namespace Velquor
