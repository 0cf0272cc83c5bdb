/*
 * Watches the planes, ships and satellites around a small globe built from a template written by
 * the test. Each test supplies its own waypoints, lets time run in short steps and looks at the
 * globe's active children by tag. Positions are read in the globe's own space, so its rotation and
 * scale do not disturb the expected radii and planes.
 */
#include <set>

#include "support/EngineTest.h"

namespace Velquor {
namespace {

class TrafficTest : public EngineTest {
protected:
    /// A globe with these waypoints, whose controllers try a start at every chance.
    Ref<Object> Globe(std::string_view waypoints) {
        // The waypoints replace the braces inside Places, and the asset has to be written before
        // it is instantiated. A spawn chance of 1 removes the luck from starting, and a maximum of
        // 1 keeps a single plane and a single ship under way.
        WriteAsset("templates/TestGlobe.xml", fmt::format(R"(
            <Object name="Globe" rotation="20 70 0" scale="2">
              <PlaneController homeTownLocations="#Places" planeTemplate="#Plane" planeTrail="#Trail" maxPlanes="1"
                               spawnChance="1" flightSpeed="0.1"/>
              <ShipController homeTownLocations="#Places" shipTemplate="#Ship" maxShips="1" spawnChance="1"/>
              <SatelliteController satelliteTemplate="#Satellite"/>
              <Object name="Places">{}</Object>
              <Object name="Plane" tag="Plane" active="false"/>
              <Object name="Trail" tag="Trail" active="false"><ParticleSystem/></Object>
              <Object name="Ship" tag="Ship" active="false"/>
              <Object name="Satellite" tag="Satellite" active="false"/>
            </Object>)",
                                                          waypoints));
        return Instantiate("TestGlobe");
    }

    static std::vector<Ref<Object>> All(const Object& globe, std::string_view tag) {
        std::vector<Ref<Object>> found = globe.Children();
        // The inactive templates carry the same tags as their copies, so they are left out by
        // their state. Only direct children are looked at.
        std::erase_if(found, [&](const Ref<Object>& child) { return !child->IsActive() || child->Tag() != tag; });
        return found;
    }
};

TEST_F(TrafficTest, WithoutWaypointsOnlyTheSatellitesCircle) {
    const Ref<Object> globe = Globe("");
    RunFor(5);
    EXPECT_THAT(All(*globe, "Plane"), testing::IsEmpty());
    EXPECT_THAT(All(*globe, "Ship"), testing::IsEmpty());

    const std::vector<Ref<Object>> satellites = All(*globe, "Satellite");
    ASSERT_EQ(satellites.size(), 4u);
    const Vec3 before = satellites[0]->LocalPosition();
    RunFor(1);
    // 72 degrees in a second is a full circle in 5 seconds.
    EXPECT_NEAR(Angle(before, satellites[0]->LocalPosition()), 72, 2);
    for (const Ref<Object>& satellite : satellites) {
        EXPECT_NEAR(glm::length(satellite->LocalPosition()), 0.47, 1e-4);
        // A rotation whose length drifts from 1 would distort the satellite, so it is checked
        // after several seconds of turning.
        EXPECT_NEAR(glm::length(satellite->LocalRotation()), 1, 1e-4);
    }
}

TEST_F(TrafficTest, PlanesFlyAnArcBetweenAirportsAndLeaveNothingBehind) {
    const Ref<Object> globe = Globe(R"(
        <Object name="A" pos="0.37 0 0"><EarthWaypoint waypointType="AirPort"/></Object>
        <Object name="B" pos="0 0 0.37"><EarthWaypoint waypointType="AirPort"/></Object>)");
    float highest = 0;
    // 300 steps of 0.2 seconds make a minute, time for several flights of about 10.5 seconds.
    for (int step = 0; step < 300; ++step) {
        RunFor(0.2f);
        // With one plane at a time, more than two trails would mean that old ones pile up.
        ASSERT_LE(All(*globe, "Trail").size(), 2u);
        for (const Ref<Object>& plane : All(*globe, "Plane")) {
            // Both airports lie at height 0, so the arc between them must stay in that plane.
            ASSERT_NEAR(plane->LocalY(), 0, 1e-4);
            highest = std::max(highest, glm::length(plane->LocalPosition()));
        }
    }
    // The airports are 0.37 * sqrt(2) = 0.523 apart, doubled by the globe's scale to 1.047, which
    // takes 10.47 seconds at speed 0.1. The peak is then 0.37 + 0.03 * 10.47 * 0.05, about 0.386.
    const float flightSeconds = 2 * 0.37f * std::sqrt(2.f) / 0.1f;
    EXPECT_NEAR(highest, 0.37 + 0.03 * flightSeconds * 0.05, 1e-4);
}

TEST_F(TrafficTest, ShipsFollowTheirLaneToAPortWithoutSharpTurns) {
    const Ref<Object> globe = Globe(R"(
        <Object name="From" pos="0.37 0 0"><EarthWaypoint waypointType="SeaPort" connectedWaypoints="#Open"/></Object>
        <Object name="Open" pos="0.32 0 0.185">
          <EarthWaypoint waypointType="SeaWaypoint" connectedWaypoints="#From #Aside #To"/>
        </Object>
        <Object name="Aside" pos="0.3 0.17 0.13"><EarthWaypoint waypointType="SeaPort"/></Object>
        <Object name="To" pos="0.185 0 0.32"><EarthWaypoint waypointType="SeaPort"/></Object>)");
    std::set<int> voyages;
    float furthest = 0;
    for (int step = 0; step < 300; ++step) {
        RunFor(0.1f);
        for (const Ref<Object>& ship : All(*globe, "Ship")) {
            // The lane From, Open, To lies at height 0, while Aside lies at 0.17. A ship turning
            // off towards Aside would leave the plane here.
            ASSERT_NEAR(ship->LocalY(), 0, 1e-4);
            ASSERT_NEAR(glm::length(ship->LocalPosition()), 0.37, 1e-4);
            // Every ship seen adds its instance id once, so the size of the set is the number of
            // voyages.
            voyages.insert(ship->InstanceId());
            furthest = std::max(furthest, ship->LocalZ());
        }
    }
    EXPECT_GE(voyages.size(), 4u);
    // 0.32 is the z of To, so the ships went all the way and not just to Open, at 0.185.
    EXPECT_NEAR(furthest, 0.32, 0.01);
}

}  // namespace

}  // namespace Velquor
