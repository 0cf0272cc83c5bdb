/*
 * Checks the places where a conversation happens, first with small objects written as XML, then
 * with the shipped level scenes. The fixture offers two ways in: Make builds objects from a string
 * and needs no scene, while Enter starts the managers and loads a real one. Tests built on Make
 * look at one rule of spots or views at a time. The parameterised tests at the end load each entry
 * of LEVELS and measure whether its spots suffice for the cast and whether the heads can be seen
 * from its views.
 */
#include "conversation/stage/ChooseableCharacterController.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/app/AppTest.h"
#include "support/app/IdleGameManager.h"
#include "support/app/ServerCast.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {
namespace {

constexpr float CLOSE = 1e-3f;
// Least sideways distance in metres between two heads as seen from a view; anything closer counts
// as one person standing in front of another.
constexpr float SHOULDER_WIDTH = 0.45f;

class StageTest : public AppTest {
protected:
    Ref<Object> Make(std::string_view xml) {
        WriteAsset("templates/Made.xml", xml);
        return Instantiate("Made");
    }

    // The managers start before the scene loads, so what the scene creates finds them running.
    void Enter(std::string_view scene) {
        StartManagers();
        LoadSceneUncovered(*this, std::string(scene));
    }
};

TEST_F(StageTest, SpotsAreSetUpHiddenAndFound) {
    const auto spots = Make(R"(<Object name="Spots"><SpotController/>
        <Object name="Any" template="stage/Spot" pos="2 0 0" rotation="0 90 0" uuid="a" Spot.Key="Twin"/>
        <Object name="Staff" template="stage/Spot" uuid="b" roles="barista waiter" Spot.Key="Twin"/>
        <Object name="Closed" template="stage/Spot" uuid="c" active="false"/>
      </Object>)")
                           ->Find<SpotController>();
    const Ref<Spot> any = spots->GetSpotByUuid("a");
    const Ref<Spot> staff = spots->GetSpotByUuid("b");

    EXPECT_FALSE(any->Self()->IsActive());
    // The yaw of 90 degrees turns forward from +z to +x. The character therefore looks along +x,
    // the player along -x, and the direction of the spot points to -x with the conversation
    // distance as its length.
    EXPECT_NEAR(any->GetDirection().x, -Spot::DefaultConversationDistance, CLOSE);
    EXPECT_NEAR(any->GetCharacterPositionTransform()->Forward().x, 1, CLOSE);
    EXPECT_NEAR(any->GetPlayerPositionTransform()->Forward().x, -1, CLOSE);

    // A spot without roles suits everyone, so "Any" turns up for waiter and doctor alike, while
    // "Staff" turns up for its own roles. The comparison with a vector also fixes the order, which
    // is that of the XML.
    EXPECT_EQ(spots->GetAllSpotsForRole("waiter"), (std::vector{any, staff}));
    EXPECT_EQ(spots->GetAllSpotsForRole("doctor"), std::vector{any});
    // Both spots carry the key "Twin"; the first one wins.
    EXPECT_EQ(spots->GetSpot("Twin"), any);
    // A spot that is inactive in the template is left out, unlike "Any", which the set-up itself
    // has hidden.
    EXPECT_FALSE(spots->GetSpotByUuid("c"));
    EXPECT_TRUE(spots->GetRandomSpot(Spot::SpotType::Conversation));
    EXPECT_FALSE(spots->GetRandomSpot(Spot::SpotType::Introduction));
}

TEST_F(StageTest, ASpotWithoutItsPointsIsLeftOut) {
    // "Broken" has a Character child but no point for the player. It is reported and dropped, and
    // the spot beside it must still be collected.
    ExpectError("Spot cannot find the two spots");
    const auto spots = Make(R"(<Object name="Spots"><SpotController/>
        <Object name="Broken"><Spot/><Object name="Character"/></Object>
        <Object name="Sound" template="stage/Spot"/>
      </Object>)")
                           ->Find<SpotController>();

    ASSERT_EQ(spots->All().size(), 1);
    EXPECT_EQ(spots->All()[0]->Self()->Name(), "Sound");
}

TEST_F(StageTest, AViewMovesItsTargetStraightAhead) {
    const auto views = Make(R"(<Object name="Views"><ViewController/>
        <Object name="End"><View Key="End" Type="SessionEnd" CameraTarget="#Target"/></Object>
        <Object name="Target" pos="0 0 2"><CameraMobileTarget/></Object>
      </Object>)")
                           ->Find<ViewController>();
    EXPECT_FALSE(views->GetRandomView(View::ViewType::SessionStart));

    const Ref<View> view = views->GetView("End");
    // The target starts 2 ahead of the view on +z. After a yaw of 90 degrees, straight ahead is
    // +x, so it has to land on (2, 0, 0): the distance is kept and the direction follows the view.
    view->Self()->Rotate({0, 90, 0});
    view->MoveCameraTargetToMatchCurrentView();
    EXPECT_LT(glm::distance(view->CameraTarget->Self()->Position(), Vec3(2, 0, 0)), CLOSE);
}

TEST_F(StageTest, AWaitingCharacterTakesTapsAndLooksOverWhileWaving) {
    Enter("Level_Park");
    const Ref<Object> body = Instantiate("stage/ChooseableCharacter");
    const auto character = body->Find<ChooseableCharacterController>();
    int taps = 0;
    character->Initialize(ServerCast().front(), [&] { ++taps; });
    RunFrames();

    // Projecting world points keeps the taps right wherever the camera stands. The point at 1.2
    // lies on the body and counts; the one at 2.6 is above the head and must not, which leaves one
    // tap.
    hand.TapAt(Vec2(Camera::Main()->WorldToScreenPoint({0, 1.2f, 0})));
    hand.TapAt(Vec2(Camera::Main()->WorldToScreenPoint({0, 2.6f, 0})));
    EXPECT_EQ(taps, 1);

    const Task<> wave = character->Wave(0.5f);
    const Ref<EyeGaze> eyes = body->FindInChildren<EyeGaze>();
    // The wave is still going on after 1.5 seconds, so the eyes are on the camera at full
    // affinity; once the task ends, the affinity falls back to 0.
    RunFor(1.5);
    EXPECT_EQ(eyes->target, Camera::Main()->Self());
    EXPECT_EQ(eyes->affinity, 1);
    Await(wave);
    EXPECT_EQ(eyes->affinity, 0);
}

TEST_F(StageTest, TheIntroFindsItsSpots) {
    Enter("Level_Neighbourhood_1");
    const Ref<SpotController> spots = Scenes::Find<SpotController>();
    for (const char* key : {"Introduction.0", "Introduction.1"}) {
        ASSERT_TRUE(spots->GetSpot(key));
        // The introduction spots are reached by key and must stay out of the list for civilians,
        // or an ordinary session could seat somebody there.
        EXPECT_THAT(spots->GetAllSpotsForRole("civilian"), testing::Not(testing::Contains(spots->GetSpot(key))));
    }

    Scenes::LoadNow("Apartement_1");
    EXPECT_TRUE(Scenes::Find<SpotController>()->GetSpot("Introduction.0"));
    // Exactly one camera target may be left after the change of scene; a second one would make a
    // lookup by type ambiguous.
    EXPECT_EQ(Scenes::FindAll<CameraMobileTarget>().size(), 1);
}

struct Level {
    const char* scene;
    /// How many people of each role a session may bring.
    std::map<std::string, size_t> cast;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Level.
// It makes a failure show the scene name instead of raw bytes.
void PrintTo(const Level& level, std::ostream* out) {
    *out << level.scene;
}

// The position in this list becomes the number in the test name, so an entry inserted in the
// middle renumbers those after it.
const Level LEVELS[] = {
    {"Level_Neighbourhood_1", {{"civilian", 3}}},
    {"Level_Cafe", {{"barista", 1}, {"civilian", 1}}},
    {"Level_Park", {{"civilian", 3}}},
    {"Level_Downtown", {{"civilian", 3}}},
    {"Level_Hospital", {{"doctor", 1}, {"civilian", 1}}},
    {"Level_Office", {{"civilian", 2}}},
    {"Level_Gym", {{"civilian", 2}}},
    {"Level_Restaurant", {{"waiter", 1}, {"civilian", 1}}},
    {"Level_GroceryStore", {{"cashier", 1}, {"civilian", 1}}},
};

class LevelStageTest : public StageTest, public testing::WithParamInterface<Level> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam works here and
    // the test bodies start inside the loaded level.
    LevelStageTest() { Enter(GetParam().scene); }

    static bool IsHidden(Vec3 point, Vec3 eye) {
        // The ray ends at the point, so a wall behind a head does not count. Hits without the tag
        // "Environment" are ignored, so other objects in between do not hide it.
        return std::ranges::any_of(Physics::RaycastAll({eye, point - eye}, glm::distance(eye, point)),
                                   [](const RayHit& hit) { return hit.object->Tag() == "Environment"; });
    }

    /// How closely the line of sight to a head passes any other.
    static float RoomBeside(Vec3 head, const std::vector<Vec3>& heads, Vec3 eye) {
        // A horizontal unit vector at right angles to the line of sight. Projecting on it drops
        // depth and height: with the eye at the origin, a head at (0, 0, 4) and another at (0.3,
        // 0, 6), the room is 0.3, which is less than SHOULDER_WIDTH.
        const Vec3 across = Normalized(glm::cross(head - eye, Axis::UP));
        // A head without neighbours keeps this maximum and so passes.
        float room = std::numeric_limits<float>::max();
        for (const Vec3& other : heads) {
            if (other != head) room = std::min(room, std::abs(glm::dot(other - head, across)));
        }
        return room;
    }
};

TEST_P(LevelStageTest, HasRoomForItsCastAndASummary) {
    const Ref<SpotController> spots = Scenes::Find<SpotController>();
    for (const auto& [role, count] : GetParam().cast) EXPECT_GE(spots->GetAllSpotsForRole(role).size(), count) << role;
    for (const Ref<Spot>& spot : spots->All()) {
        EXPECT_NE(spot->GetUuid(), "");
        // This also proves that the ids are unique: if two spots shared one, the lookup would
        // return the same spot for both and fail for the other.
        EXPECT_EQ(spots->GetSpotByUuid(spot->GetUuid()), spot);
    }
    EXPECT_TRUE(Scenes::Find<ViewController>()->GetRandomView(View::ViewType::SessionEnd)->HasCameraTarget());
}

TEST_P(LevelStageTest, EveryViewShowsEveryHeadOnANarrowPhone) {
    Device::SetScreenSize({540, 1170});
    const Ref<Camera> camera = Camera::Main();
    camera->fieldOfView = 70;
    std::vector<Vec3> heads;
    Vec3 sum{0};
    for (const Ref<Spot>& spot : Scenes::Find<SpotController>()->All()) {
        if (spot->Type != Spot::SpotType::Conversation) continue;
        // emplace_back returns the new element, so one line stores the head, 1.4 above the spot,
        // and adds it to the sum for the centre.
        sum += heads.emplace_back(spot->GetCharacterPositionTransform()->Position() + Axis::UP * 1.4f);
    }

    const auto views = Scenes::Find<ViewController>()->GetViewsByType(View::ViewType::SessionChooseCharacter);
    // Without a view the loop below would check nothing and pass.
    ASSERT_FALSE(views.empty());
    for (const Ref<View>& view : views) {
        const Vec3 eye = view->Self()->Position();
        // The player stands at the view and faces the average of the heads. The checks follow
        // without a frame in between, so the camera has to move along at once.
        Game().PlayerController->SetPlayerPosition(eye, LookRotation(sum / static_cast<float>(heads.size()) - eye));
        for (const Vec3& head : heads) {
            // Viewport x runs from 0 to 1, so a head must lie between 0.05 and 0.95, clear of both
            // edges.
            EXPECT_NEAR(camera->WorldToViewportPoint(head).x, 0.5f, 0.45f) << view->Key;
            EXPECT_FALSE(IsHidden(head, eye)) << view->Key;
            EXPECT_GT(RoomBeside(head, heads, eye), SHOULDER_WIDTH) << view->Key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStageTest, testing::ValuesIn(LEVELS));

}  // namespace
}  // namespace Velquor
