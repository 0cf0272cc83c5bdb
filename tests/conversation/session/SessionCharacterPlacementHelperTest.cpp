/*
 * Checks where characters are placed and from which view they are seen, on small stages written as
 * scene files and loaded for the test. Spots are chosen first, and the placements made from them
 * are what the choice of a view works on. Choices that may be random are repeated and gathered, so
 * that a wrong result has many chances to show.
 */
#include "conversation/session/SessionCharacterPlacementHelper.h"

#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/render/Camera.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using Helper = SessionCharacterPlacementHelper;
using Preference = ViewController::ViewPreference;

// The default stage lies along the z axis, with the counter at the origin. The wall at z = 3
// stands between the counter and view B at z = 6, while the other views look from the open side.
class SessionCharacterPlacementHelperTest : public AppTest {
protected:
    void SetUp() override {
        StartManagers();
        WriteAsset("scenes/Stage.xml", R"(
            <Scene>
              <Object name="Player" template="rigs/Player" pos="9 1.6 9"/>
              <Object name="Spots">
                <SpotController/>
                <Object name="Counter" template="stage/Spot" uuid="counter" roles="barista"/>
                <Object name="Crowded" template="stage/Spot" uuid="crowded" roles="guest" pos="1 0 0"/>
                <Object name="Near" template="stage/Spot" uuid="near" roles="guest" pos="3 0 0"/>
                <Object name="Far" template="stage/Spot" uuid="far" roles="guest" pos="20 0 0"/>
              </Object>
              <Object name="Views">
                <ViewController/>
                <Object name="A" template="stage/ChooseView" key="5" pos="0 1.6 -5"/>
                <Object name="B" template="stage/ChooseView" key="behind the wall" pos="0 1.6 6"/>
                <Object name="C" template="stage/ChooseView" key="10" pos="0 1.6 -10"/>
                <Object name="D" template="stage/ChooseView" key="15" pos="0 1.6 -15"/>
                <Object name="E" template="stage/ChooseView" key="too far" pos="0 1.6 -30"/>
              </Object>
              <Object name="Wall" tag="Environment" pos="0 0 3"><BoxCollider size="10 10 0.2"/></Object>
            </Scene>)");
        Scenes::LoadNow("Stage");
    }

    // Makes one character for each role, in the given order, with only the role key filled in.
    static Helper::Placements Place(std::vector<std::string> roles) {
        std::vector<SessionCharacterInfoDto> characters(roles.size());
        for (size_t index = 0; index < roles.size(); ++index) characters[index].Role.Key = roles[index];
        return Helper::CalculateCharacterPlacements(characters, Scenes::Find<SpotController>());
    }

    // The result is null when no view can be chosen, as with empty placements.
    static Ref<View> ChooseView(const Helper::Placements& placements) {
        return Helper::ChooseAndPrepareViewForCharacterPlacement(Scenes::Find<ViewController>(), placements,
                                                                 Game().PlayerController, Camera::Main());
    }
};

TEST_F(SessionCharacterPlacementHelperTest, RareRolesComeFirstAndTheOthersStandNearButNotTooNear) {
    // No spot allows this role. The error is logged and the character is left out, so four roles
    // give three placements.
    ExpectError("No available spots for role key pilot");
    for (int draw = 0; draw < 10; ++draw) {
        std::vector<std::string> spots;
        for (const auto& placement : Place({"guest", "pilot", "guest", "barista"})) {
            spots.push_back(placement.Spot->GetUuid());
        }
        // The barista has one possible spot and comes first, although listed last. Of the guest
        // spots, the one 3 away from the counter is taken before the one only 1 away, and the one
        // 20 away stays unused even for the second guest.
        EXPECT_THAT(spots, testing::ElementsAre("counter", "near", "crowded"));
    }
}

TEST_F(SessionCharacterPlacementHelperTest, ChoosesAClearNearViewByPreferenceAndLeavesThePlayerAlone) {
    // From the counter the views are 5, 6, 10, 15 and 30 away. The one at 6 is behind the wall and
    // the one at 30 is too far, so neither may appear under any preference. The view at 15 is
    // expected for Random alone.
    const std::pair<Preference, std::set<std::string>> cases[] = {{Preference::FurthestAway, {"10"}},
                                                                  {Preference::Closest, {"5"}},
                                                                  {Preference::Middle, {"5"}},
                                                                  {Preference::Random, {"5", "10", "15"}}};
    for (const auto& [preference, expected] : cases) {
        Scenes::Find<ViewController>()->viewPreferenceSetting = preference;
        std::set<std::string> chosen;
        // If the three views are equally likely, 30 draws miss one of them about once in 60,000
        // runs.
        for (int draw = 0; draw < 30; ++draw) chosen.insert(ChooseView(Place({"barista"}))->Key);
        EXPECT_EQ(chosen, expected) << EnumName(preference);
    }
    // Trying out the views must leave the player where the scene put it.
    EXPECT_EQ(Game().PlayerController->Self()->Position(), Vec3(9, 1.6f, 9));
    EXPECT_FALSE(ChooseView({}));
}

// From straight ahead the nearer character would hide the one behind; from the side both are seen.
TEST_F(SessionCharacterPlacementHelperTest, NoViewIsClearInWhichOneCharacterStandsBehindAnother) {
    // Seen from Straight, the two characters are only about 2 degrees apart, since Back is 0.3 to
    // the side at a distance of 8. From Side they are about 13 degrees apart.
    WriteAsset("scenes/Queue.xml", R"(
        <Scene>
          <Object name="Player" template="rigs/Player" pos="9 1.6 9"/>
          <Object name="Spots">
            <SpotController/>
            <Object name="Front" template="stage/Spot" uuid="front" roles="guest"/>
            <Object name="Back" template="stage/Spot" uuid="back" roles="guest" pos="0.3 0 2"/>
          </Object>
          <Object name="Views">
            <ViewController viewPreferenceSetting="Random"/>
            <Object name="Straight" template="stage/ChooseView" key="straight" pos="0 1.6 -6"/>
            <Object name="Side" template="stage/ChooseView" key="side" pos="6 1.6 -4"/>
          </Object>
        </Scene>)");
    Scenes::LoadNow("Queue");
    const Ref<SpotController> spots = Scenes::Find<SpotController>();
    // Built by hand instead of through Place, so that both spots are surely taken and their order
    // is fixed.
    const Helper::Placements queue = {{spots->GetSpotByUuid("front"), {}}, {spots->GetSpotByUuid("back"), {}}};
    std::set<std::string> chosen;
    // The preference is Random, so if both views passed, 20 draws would yield only the side view
    // about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) chosen.insert(ChooseView(queue)->Key);
    EXPECT_EQ(chosen, std::set<std::string>{"side"});
}

TEST_F(SessionCharacterPlacementHelperTest, AimsLowerFromAbove) {
    const Ref<View> view = Scenes::Find<ViewController>()->GetView("5");
    view->cameraTargetMinY = 1;
    view->cameraTargetMaxY = 3;
    for (const auto& [degrees, height] : {std::pair(50.f, 1.f), {20.f, 2.f}, {0.f, 3.f}}) {
        // At a distance of 1, a height of tan(degrees) makes the eye look down on the origin at
        // just that angle.
        const Vec3 eye(0, std::tan(degrees * DEGREES_TO_RADIANS), 1);
        // Level gives the maximum of 3, 20 degrees the middle and 50 degrees the minimum of 1. A
        // straight line from 0 to 50 degrees would give 2.2 at 20, so the aim has to fall faster
        // than that.
        EXPECT_NEAR(Helper::CalculateIdealOffsetForCameraRotation(view, eye, Vec3(0)).y, height, 0.001f);
    }
}

}  // namespace
}  // namespace Velquor
