/*
 * Drives cars over small hand-made roads and a whole downtown street to check curves, queues,
 * honking, wipers, engine sounds, spawning, parking and signals. The helpers build roads from XML
 * and set a car off at a waypoint; the tests then let simulated time pass and read positions,
 * speeds, counts or running sounds. Traffic and parking take their numbers from the announced
 * environment. The last test lets Warden look at the scene after each frame and judges what it has
 * gathered over half an hour.
 */
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "world/traffic/Car.h"
#include "world/traffic/IntersectionController.h"
#include "world/traffic/StreetTest.h"
#include "world/traffic/TrafficController.h"
#include "world/traffic/parking/ParkedCarController.h"
#include "world/traffic/parts/HonkSound.h"

namespace Velquor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr float CAR_LENGTH = 3.4f;
constexpr float CAR_WIDTH = 1.6f;

class CarTrafficTest : public StreetTest {
protected:
    /// A car that has had its first frame and sets off from a waypoint.
    Ref<Car> Drive(Ref<Object> start, float speed, std::string_view fields = "") {
        // Equal minimum and maximum leave no room for a random speed, so travel times in the tests
        // can be worked out.
        const Ref<Object> vehicle = Make(fmt::format(
            R"(<Object name="Thing" template="traffic/Car"><Car minSpeed="{0}" maxSpeed="{0}" {1}/></Object>)", speed,
            fields));
        vehicle->SetPosition(start->Position());
        RunFrames();
        vehicle->Find<Car>()->Initialize(start->Find<CarWaypoint>());
        return vehicle->Find<Car>();
    }

    /// A road along Z, with the entry to an intersection at 30.
    Ref<Object> MakeRoad() {
        // The intersection lasts from 30 to 45. End has no next waypoint, so a car's route
        // finishes there at 60.
        return Make(R"(<Object name="Road"><IntersectionController/>
            <Object name="Start"><CarWaypoint nextWaypoints="#Entry"/></Object>
            <Object name="Entry" pos="0 0 30"><CarWaypoint nextWaypoints="#Exit" entryToIntersection="#Road"/></Object>
            <Object name="Exit" pos="0 0 45"><CarWaypoint nextWaypoints="#End" exitFromIntersection="#Road"/></Object>
            <Object name="End" pos="0 0 60"><CarWaypoint/></Object>
          </Object>)");
    }

    /// Routes so long that no car reaches their end.
    Ref<Object> MakeEndlessRoads(std::string_view controllerFields, std::string_view modifiers = "") {
        std::string lanes;
        for (int lane = 0; lane < 30; ++lane) {
            // The lane number is followed by a literal 0, so lane 3 stands at x = 30 and the lanes
            // are ten units apart.
            lanes += fmt::format(R"(<Object name="Lane{0}" pos="{0}0 0 0">
                <CarWaypoint nextWaypoints="#End" useForInitialSpawn="true"/></Object>)",
                                 lane);
        }
        return Make(fmt::format(
            R"(<Object name="Thing"><TrafficController windowMaterialOptions="WindowMaterialOptions" {}/>{}{}
            <Object name="End" pos="0 0 9000"><CarWaypoint/></Object></Object>)",
            controllerFields, modifiers, lanes));
    }

    static int EnginesRunning() {
        return static_cast<int>(
            std::ranges::count(SoundBanks::RunningEvents(), SoundEventReference("event:/Traffic/Engine")));
    }
};

TEST_F(CarTrafficTest, OnlyAConnectionThatTurnsGetsAQuarterCircle) {
    const Ref<Object> corner =
        Make(R"(<Object name="Thing"><Waypoint enableCurves="true" nextWaypoints="#Ahead #Right #Left"/>
        <Object name="Ahead" pos="1 0 9"><Waypoint/></Object>
        <Object name="Right" pos="5 0 5" rotation="0 90 0"><Waypoint nextWaypoints="#Left"/></Object>
        <Object name="Left" pos="-5 0 5"><Waypoint/></Object>
      </Object>)");
    const auto named = [&](const char* name) { return corner->FindChild(name)->Find<Waypoint>(); };
    const auto curveTo = [&](const char* name) {
        return corner->Find<Waypoint>()->GetCurvedPathIfAvailable(named(name));
    };

    // Ahead lies about 6 degrees off straight on, too little for a curve. Right does not set
    // enableCurves, so its connection to Left gets none either.
    EXPECT_FALSE(curveTo("Ahead"));
    EXPECT_FALSE(named("Right")->GetCurvedPathIfAvailable(named("Left")));
    // The quarter circle to Right has radius 5 about (5, 0, 0), so halfway x is 5 - 5 * cos 45° =
    // 1.464 and z is 5 * sin 45° = 3.536. Left mirrors it, and a parameter past 1 stays at the end
    // point.
    EXPECT_LT(glm::distance(curveTo("Right")->PositionAt(0.5f), Vec3(1.464f, 0, 3.536f)), 1e-3f);
    EXPECT_LT(glm::distance(curveTo("Left")->PositionAt(0.5f), Vec3(-1.464f, 0, 3.536f)), 1e-3f);
    EXPECT_LT(glm::distance(curveTo("Right")->PositionAt(2), Vec3(5, 0, 5)), 1e-3f);
    EXPECT_NEAR(ToEuler(curveTo("Right")->RotationAt(0.5f)).y, 45, 0.01f);
}

TEST_F(CarTrafficTest, CarsQueueAtABusyIntersectionAndCrossInTurn) {
    const Ref<Object> road = MakeRoad();
    const auto intersection = road->Find<IntersectionController>();
    const Ref<Car> blocker = Instantiate("traffic/Car", {}, Pose{{50, 0, 0}, NO_ROTATION})->Find<Car>();
    // The blocker stands beside the road and just holds the intersection, so that the cars on the
    // road have to wait.
    intersection->EnterIntersection(blocker, [] {});

    const Ref<Car> first = Drive(road->FindChild("Start"), 4);
    // The first car gets at most 4 * 3 = 12 units ahead, and the faster second one then closes up
    // behind it.
    RunFor(3);
    const Ref<Car> second = Drive(road->FindChild("Start"), 6);
    std::vector<Ref<Car>> finished;
    for (const Ref<Car>& car : {first, second}) {
        Listen(car->OnDestroyCar, [&](Ref<Car> done) {
            finished.push_back(done);
            done->Self()->SetActive(false);
        });
    }
    RunFor(12);
    EXPECT_EQ(first->GetCurrentMoveSpeed() + second->GetCurrentMoveSpeed(), 0);
    EXPECT_NEAR(first->Self()->LocalZ(), 30, 1);
    // The distance is between centres: one car length plus a gap of 2.5 gives 5.9, give or take
    // 0.6.
    EXPECT_NEAR(first->Self()->LocalZ() - second->Self()->LocalZ(), CAR_LENGTH + 2.5f, 0.6f);

    intersection->ExitIntersection(blocker);
    // At 44 the first car is just short of the exit at 45, so it still holds the intersection and
    // the second has to wait at 30.
    RunUntil([&] { return first->Self()->LocalZ() > 44; });
    EXPECT_NEAR(second->Self()->LocalZ(), 30, 1);
    RunFor(15);
    EXPECT_EQ(finished, (std::vector{first, second}));
    EXPECT_TRUE(intersection->IsEmpty());
}

TEST_F(CarTrafficTest, ACarHonksOnlyWhenItComesTooClose) {
    for (const auto [brakes, honks] : {std::pair{0.3f, false}, {0.01f, true}}) {
        const Ref<Object> road = MakeRoad();
        const Ref<Car> slow = Drive(road->FindChild("Start"), 1);
        // At speed 1 the slow car gets about 10 units ahead, and to about 15 within the 5 s limit
        // below. That is well short of the entry at 30, so the intersection plays no part.
        RunFor(10);
        const Ref<Car> fast =
            Drive(road->FindChild("Start"), 7, fmt::format(R"(decelerationRate="{}" honkChance="1")", brakes));
        EXPECT_EQ(RunUntil([&] { return fast->Find<HonkSound>()->IsHonking(); }, 5), honks);
        for (const Ref<Object>& object : {slow->Self(), fast->Self(), road}) object->DestroyNow();
    }
}

TEST_F(CarTrafficTest, WipersRunOnlyInWetWeather) {
    const auto environment = Instantiate("environment/Environment")->Find<DynamicEnvironmentController>();
    GameManager::Instance->LevelManager->SetActiveDynamicEnvironmentController(environment);
    const Ref<Object> road = MakeRoad();
    for (const auto [condition, wipes] :
         {std::pair{WeatherCondition::Thunderstorm, false}, {WeatherCondition::IcyRain, true}}) {
        VelquorShared::CityWeatherInfoDto weather;
        weather.Condition = condition;
        // Set before the car is driven off, so that it starts in this weather. A thunderstorm does
        // not set the wipers going, icy rain does.
        environment->Initialize({}, weather, {}, {});
        const Ref<Object> wiper = Drive(road->FindChild("Start"), 1)->Self()->FindChild("Wiper");
        const Quat rest = wiper->LocalRotation();
        RunFor(1.3 + 0.3);
        EXPECT_NEAR(Angle(rest, wiper->LocalRotation()), wipes ? 125 : 0, 2);
    }
}

TEST_F(CarTrafficTest, WipersRestWhileTheCarIsOutOfView) {
    const auto environment = Instantiate("environment/Environment")->Find<DynamicEnvironmentController>();
    GameManager::Instance->LevelManager->SetActiveDynamicEnvironmentController(environment);
    VelquorShared::CityWeatherInfoDto weather;
    weather.Condition = WeatherCondition::RainLight;
    environment->Initialize({}, weather, {}, {});
    const Ref<Object> eye = Make(R"(<Object name="Thing" pos="0 2 0"><Camera/></Object>)");
    const Ref<Object> road = MakeRoad();
    // Moved and turned, the road runs from z = -30 to -90, behind the camera, which looks along +Z
    // until it is turned by 180 degrees below.
    road->SetPosition({0, 0, -30});
    road->SetRotation(FromEuler({0, 180, 0}));

    const Ref<Car> car = Drive(road->FindChild("Start"), 1);
    const Ref<Object> wiper = car->Self()->FindChild("Wiper");
    const Quat rest = wiper->LocalRotation();
    RunFor(0.5);
    EXPECT_FALSE(car->IsVisible());
    EXPECT_NEAR(Angle(rest, wiper->LocalRotation()), 0, 1);

    eye->SetRotation(FromEuler({0, 180, 0}));
    RunFor(0.5);
    EXPECT_TRUE(car->IsVisible());
    EXPECT_GT(Angle(rest, wiper->LocalRotation()), 20);
}

TEST_F(CarTrafficTest, AnEngineEndsWithItsCarAlsoBeforeItIsHeard) {
    const Ref<Object> car = Instantiate("traffic/Car");
    RunFrames(2);
    Announce(PhaseOfDay::Night);
    RunFor(1);
    EXPECT_EQ(EnginesRunning(), 1);
    car->DestroyNow();

    LevelManager::OnSceneLoaded.Raise("Level_Park");
    // Without waiting for outside work, a frame can pass while the engine sound is still being
    // prepared, so the car goes before it is heard. Waiting is switched on again so that a late
    // start would show in the count.
    waitsForOutsideWork = false;
    const Ref<Object> early = Instantiate("traffic/Car");
    RunFrames();
    early->DestroyNow();
    waitsForOutsideWork = true;
    RunFor(1);
    EXPECT_EQ(EnginesRunning(), 0);
}

TEST_F(CarTrafficTest, TheDensityIsTheProductOfWhatFitsTheEnvironment) {
    struct Case {
        PhaseOfDay phase;
        WeatherCondition weather;
        const char* city;
        // Cars half a second after the announcement.
        size_t atStart;
        // Cars 20 s later, when the streets have filled up to the limit.
        size_t allowed;
    };
    const Case cases[] = {
        {PhaseOfDay::Midday, WeatherCondition::Clear, "madrid", 9, 13},
        {PhaseOfDay::Night, WeatherCondition::Clear, "madrid", 4, 6},
        {PhaseOfDay::Night, WeatherCondition::Mist, "madrid", 1, 2},
        {PhaseOfDay::Midday, WeatherCondition::Clear, "cairo", 18, 25},
    };
    for (const Case& each : cases) {
        const Ref<Object> roads =
            MakeEndlessRoads(R"(vehicleSpawnOptions="traffic/TownCars" startWaypoints="#Lane0 #Lane1")",
                             R"(<DynamicTrafficModifier>
            <timeOfDayModifiers><M timeOfDayConditions="Night" trafficDensity="0.1875"/></timeOfDayModifiers>
            <weatherModifiers><M weatherConditions="Mist" trafficDensity="0.3"/><M weatherConditions="Mist"/></weatherModifiers>
            <cityModifiers><M cityConditions="traffic/BusyCities" trafficDensity="1.8"/></cityModifiers>
          </DynamicTrafficModifier>)");
        // The second announcement must replace the first. In the misty case the 4 cars that a
        // clear night starts with would otherwise remain where 1 is expected.
        Announce(PhaseOfDay::Night);
        Announce(each.phase, each.weather, each.city);
        RunFor(0.5);
        EXPECT_THAT(Scenes::FindAll<Car>(), SizeIs(each.atStart));
        RunFor(20);
        EXPECT_THAT(Scenes::FindAll<Car>(), SizeIs(each.allowed));
        // The counts cover the whole scene, so this round's cars must be gone before the next
        // begins.
        roads->DestroyNow();
    }
}

TEST_F(CarTrafficTest, AFaultyNetworkSpawnsNothing) {
    // The three networks stay in the scene together, so the count of cars at the end covers them
    // all: one has no vehicles, one finds no next waypoint for its start, and one has templates
    // without a Car.
    MakeEndlessRoads(R"(startWaypoints="#Lane0 #Lane1")");
    ExpectError("No next waypoint found for initial spawn.");
    MakeEndlessRoads(R"(vehicleSpawnOptions="traffic/TownCars" startWaypoints="#Lane0" initialStartPercentage="0")");
    ExpectError("Vehicle template does not contain Car component");
    const Ref<Object> bicycles =
        MakeEndlessRoads(R"(vehicleSpawnOptions="traffic/Bicycles" startWaypoints="#Lane0 #Lane1")");
    const int waypoints = bicycles->ChildCount();
    RunFor(5);
    EXPECT_THAT(Scenes::FindAll<Car>(), IsEmpty());
    // Equal counts mean that no rejected vehicle was left behind among the waypoints.
    EXPECT_EQ(bicycles->ChildCount(), waypoints);
}

TEST_F(CarTrafficTest, ParkingFillsOnceAndUpToItsMaximum) {
    std::string places;
    for (int i = 0; i < 20; ++i)
        places += R"(<Object name="Thing"><ParkedCarLocation allowOppositeRotation="true"/></Object>)";
    // There are 20 places, so the 8 in the first case come from a limit and not from a lack of
    // space. The other cases leave the lot empty through a zero limit, a zero night factor or no
    // vehicles.
    for (const auto [fields, expected] : {std::pair{R"(spawnableVehicles="traffic/ParkedCars")", 8u},
                                          {R"(spawnableVehicles="traffic/ParkedCars" maxCarAmount="0")", 0u},
                                          {R"(spawnableVehicles="traffic/ParkedCars" nightModifier="0")", 0u},
                                          {"", 0u}}) {
        const Ref<Object> lot = Make(fmt::format(
            R"(<Object name="Thing"><ParkedCarController windowMaterialOptions="WindowMaterialOptions" {}/>{}</Object>)",
            fields, places));
        const auto parked = [&] {
            size_t count = 0;
            for (const Ref<Object>& place : lot->Children()) count += place->ChildCount();
            return count;
        };
        for (int minute = 0; minute < 2; ++minute) {
            // Four announcements in two rounds must fill the lot once; a second filling would
            // raise the count above 8.
            Announce(PhaseOfDay::Night);
            Announce(PhaseOfDay::Night);
            RunFor(0.2);
            EXPECT_EQ(parked(), expected) << fields;
        }
        lot->Find<ParkedCarController>()->OnEnvironmentDebugInitialized();
        RunFrames();
        EXPECT_EQ(parked(), 0);
        lot->DestroyNow();
    }
    EXPECT_EQ(EnginesRunning(), 0);
}

TEST_F(CarTrafficTest, ASignalGivesGreenToEachDirectionInTurn) {
    const Ref<Object> signal = Instantiate("traffic/Signal");
    const auto isGreen = [&](const char* side) {
        return signal->FindChild(side)->Find<Light>()->color == Color{0, 1, 0, 1};
    };
    for (const bool northSouth : {true, false, true}) {
        // Each round takes 9 s and looks at its middle, so the checks fall at 4.5 s, 13.5 s and
        // 22.5 s.
        RunFor(4.5);
        EXPECT_EQ(isGreen("South"), northSouth);
        EXPECT_EQ(isGreen("West"), !northSouth);
        RunFor(4.5);
    }
}

/// Checks the rules of the road on the town's streets, frame by frame.
class Warden {
public:
    // Meant to be called once after each frame. Results add up over the calls, and a car that
    // breaks a rule is recorded again in each frame in which it still does.
    void Look() {
        const auto cars = Scenes::FindAll<Car>();
        for (const Ref<Car>& car : cars) {
            // try_emplace keeps the time of the first sight for a known id, so the difference is
            // the length of the trip so far and a stuck car shows as a long one.
            const double firstSeen = _firstSeen.try_emplace(car->CarUuid(), Clock::RealTime()).first->second;
            longestTrip = std::max(longestTrip, Clock::RealTime() - firstSeen);
            glass.insert(car->Self()->FindChild("Glass")->Find<Renderer>()->SharedMaterial());
            const auto isHit = [&](const Ref<Car>& other) { return car != other && RunsInto(*car, *other); };
            const Vec3 at = car->Self()->Position();
            if (!IsOnTheRoad(at) || std::ranges::any_of(cars, isHit)) {
                offences.push_back(fmt::format("X {:.1f}, Z {:.1f} after {:.1f} s", at.x, at.z, Clock::Time()));
            }
        }
        // Weak pointers do not keep a material alive, and owner_less keeps the set in order after
        // one expires. Dropping the expired ones leaves the materials that still exist, so the
        // size shows how far cars share them.
        std::erase_if(glass, [](const auto& material) { return material.expired(); });
        carFrames += cars.size();
    }

    size_t Trips() const { return _firstSeen.size(); }

    std::vector<std::string> offences;
    double longestTrip = 0;
    size_t carFrames = 0;
    std::set<std::weak_ptr<const Material>, std::owner_less<>> glass;

private:
    // Streets are bands about their centre lines: two cross streets at Z 12 and 53, unbounded in
    // X, joined by one along Z about X 0. So X 0, Z 30 and X 40, Z 12 are on the road, and X 4, Z
    // 30 is not.
    static bool IsOnTheRoad(Vec3 at) {
        return std::abs(at.z - 12) < 2.3f || (std::abs(at.x) < 2.5f && at.z > 12 && at.z < 54) ||
               std::abs(at.z - 53) < 2;
    }

    /// A car counts as two circles, one about each axle.
    static bool RunsInto(const Car& car, const Car& other) {
        // Cars out of view or not at full scale are left out, so one that is growing in or
        // shrinking away cannot count as a hit.
        const auto isSeen = [](const Car& one) { return one.IsVisible() && one.Self()->LocalScale().x == 1; };
        if (!isSeen(car) || !isSeen(other)) return false;
        // The front of this car is tested against both ends of the other, and Look asks again with
        // the roles swapped. For two cars in line with centres at 0 and 3.5, the front at 1 and
        // the rear at 2.5 are 1.5 apart, below 1.6, so they collide.
        const Vec3 front = car.Self()->ToWorldPoint(Axis::FORWARD);
        return glm::distance(front, other.Self()->ToWorldPoint(Axis::FORWARD)) < CAR_WIDTH ||
               glm::distance(front, other.Self()->ToWorldPoint(-Axis::FORWARD)) < CAR_WIDTH;
    }

    std::map<std::string, double> _firstSeen;
};

TEST_F(CarTrafficTest, HalfAnHourDowntownStaysOrderlyAndDoesNotGrow) {
    // That is 20 frames a second; three phases of ten minutes make 36,000 looks.
    constexpr int FRAMES_A_MINUTE = 60 * 20;
    Make(R"(<Object name="Thing" pos="0 2.2 -1.8"><Camera fieldOfView="70"/></Object>)");
    const Ref<Object> street = Instantiate("levels/downtown/StreetLife");
    // Inactive parts are included, so objects that are switched off but kept still count as growth
    // at the end.
    const size_t authored = street->FindAllInChildren<Component>(Inactive::Include).size();

    Warden warden;
    const auto averageCars = [&](PhaseOfDay phase, WeatherCondition weather) {
        constexpr int MINUTES = 10;
        // Restarted for each phase, so that the average is its own. Trips, offences and materials
        // carry on through all three.
        warden.carFrames = 0;
        for (int frame = 0; frame < MINUTES * FRAMES_A_MINUTE; ++frame) {
            if (frame % FRAMES_A_MINUTE == 0) Announce(phase, weather, "new-york");
            Clock::Advance(2 * FRAME_SECONDS);
            RunFrames();
            warden.Look();
        }
        return static_cast<double>(warden.carFrames) / (MINUTES * FRAMES_A_MINUTE);
    };
    const double rushHour = averageCars(PhaseOfDay::Morning, WeatherCondition::Clear);
    const double snow = averageCars(PhaseOfDay::Morning, WeatherCondition::SnowHeavy);
    const double night = averageCars(PhaseOfDay::Night, WeatherCondition::Clear);

    EXPECT_GT(rushHour, snow + 2);
    EXPECT_GT(snow, night + 0.5);
    EXPECT_GT(warden.Trips(), 300);
    EXPECT_THAT(warden.offences, IsEmpty());
    EXPECT_LT(warden.longestTrip, 60);
    EXPECT_LE(warden.glass.size(), 3);
    EXPECT_LE(SoundBanks::RunningEvents().size(), 10);
    EXPECT_LT(street->FindAllInChildren<Component>(Inactive::Include).size(), authored + 120);
}

}  // namespace
}  // namespace Velquor
