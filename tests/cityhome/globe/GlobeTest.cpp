/*
 * Runs the city selection on the globe against a local server whose replies are scripted per path.
 * A test changes the city records and replies first, then enters the state, which fetches the
 * cities and builds a list of entries and a set of pins. Taps, drags, wheel turns and raised
 * events then act on the list, the globe and the camera, and the results are read back from the
 * scene, the screen positions and the requests the server received. Most checks let time run
 * first, because turning, zooming and label changes are animated.
 */
#include "app/managers/PreferencesManager.h"
#include "cityhome/globe/ConfirmCityUI.h"
#include "cityhome/globe/EarthController.h"
#include "cityhome/globe/EarthScaler.h"
#include "cityhome/globe/SelectCityListUI.h"
#include "cityhome/globe/SelectCityState.h"
#include "cityhome/globe/SpaceCameraAnimation.h"
#include "cityhome/globe/pins/CityPinController.h"
#include "cityhome/globe/pins/CityPinLabel.h"
#include "cityhome/globe/pins/EarthPinControllerNew.h"
#include "conversation/stage/PlayerController.h"
#include "engine/core/AssetFiles.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "onboarding/FirstStartState.h"
#include "onboarding/intro/options/SelectHometownLocationButtonUI.h"
#include "records/session/Intro.h"
#include "records/wire/Wire.h"
#include "services/localization/LocalizationManager.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"
#include "ui/common/transitions/TeleportEffectController.h"

#include <set>

namespace Velquor {
namespace {

using testing::HasSubstr;

// Fields not named here keep their defaults, so a test sets flags such as HasStartedIntro on the
// record afterwards. The language's native name is simply the city's name.
CityGameDto City(int id, std::string key, std::string name, std::string language) {
    return {.Id = id, .Key = key, .Name = name, .Language = {.ShortName = language, .NativeName = name}};
}

/// The city selection against a scripted backend.
class GlobeTest : public AppTest {
protected:
    GlobeTest() {
        // The address has to be in the options before the managers start, so that their requests
        // go to the local server.
        options.server = backend.Url();
        StartManagers();
    }

    // The cities are turned into the reply's text here, so changes to them must be made before
    // this call to reach the game. The wait at the end lets the arrival settle before anything is
    // measured.
    void Enter() {
        backend.On("/gameMenu/cities", {.body = ToJson(GameMenuCitiesResponseDto{cities})});
        Game().SwitchToState(Game().SelectCityState);
        hand.Reach("SelectCityListUI.locationsScrollRect");
        RunFor(1);
    }

    static Object& Earth() { return *Scenes::Find<EarthController>()->Self(); }
    static float Zoom() { return Scenes::Find<EarthScaler>()->GetCurrentScale(); }
    // The result of the lookup is dereferenced at once, so the id must belong to a city that has a
    // pin.
    static CityPinController& Pin(int id) { return *Scenes::Find<EarthPinControllerNew>()->GetCityPinForCityId(id); }
    static auto Entries() { return Scenes::FindAll<SelectHometownLocationButtonUI>(); }
    static Vec2 OnScreen(const Object& object) { return Camera::Main()->WorldToScreenPoint(object.Position()); }

    /// How many degrees the city is from the point that faces the camera.
    static float OffCenter(int id) {
        const Vec3 center = Earth().Position();
        // Both directions start at the globe's centre. 0 means the city lies exactly on the line
        // to the camera, 90 that it is a quarter turn away.
        return Angle(Pin(id).GetCityTransform()->Position() - center, Camera::Main()->Self()->Position() - center);
    }

    /// How far a drag and its aftermath turn the globe, in degrees to the right.
    float Spin(float pixels) {
        // The direction facing the viewer is remembered in the globe's own space. Turned back into
        // world space after the drag, it shows where that spot has gone, and the signed angle
        // about the up axis is the turn. A drag of 0 pixels therefore measures whether the globe
        // moves by itself.
        const Vec3 front = Earth().ToLocalDirection(-Axis::FORWARD);
        hand.DragFrom(OnScreen(Earth()) - Vec2(0, 80), {pixels, 0});
        RunFor(2);
        return SignedAngle(Earth().ToWorldDirection(front), -Axis::FORWARD, Axis::UP);
    }

    LoopbackServer backend;
    // Ids run from 1 without gaps in list order, because the tests find a city's entry at index id
    // - 1.
    std::vector<CityGameDto> cities{City(1, "madrid", "Madrid", "es"), City(2, "new-york", "New York", "en"),
                                    City(3, "cairo", "Cairo", "ar")};
};

TEST_F(GlobeTest, EachPinStandsWhereItsCityIsAndTheListTurnsItToTheCamera) {
    Enter();
    // Latitude and longitude in degrees, north and east positive, indexed by id - 1.
    const std::array<Vec2, 3> places{{{40.42f, -3.70f}, {40.71f, -74.01f}, {30.04f, 31.24f}}};
    for (const CityGameDto& city : cities) {
        // On the unit sphere in the globe's space, y is the sine of the latitude, and longitude is
        // counted from -z towards +x. Madrid at 40.42, -3.70 is thus near (-0.049, 0.648, -0.760):
        // asin(0.648) gives about 40.4 degrees and atan2(-0.049, 0.760) about -3.7.
        const Vec3 place = Normalized(Earth().ToLocalPoint(Pin(city.Id).GetCityTransform()->Position()));
        EXPECT_NEAR(glm::degrees(std::asin(place.y)), places[city.Id - 1].x, 0.1);
        EXPECT_NEAR(glm::degrees(std::atan2(place.x, -place.z)), places[city.Id - 1].y, 0.1);

        hand.Tap(Entries().at(city.Id - 1)->Self());
        RunFor(1.2f);
        EXPECT_LT(OffCenter(city.Id), 5);
        EXPECT_TRUE(Pin(city.Id).IsSelected());
    }
    // Cairo was tapped last, so Madrid, selected in the first round, must have lost its selection.
    EXPECT_FALSE(Pin(1).IsSelected());
}

TEST_F(GlobeTest, OverAFullTurnNoLabelCoversAnotherOrStandsWhereItsCityIsTurnedAway) {
    Enter();
    const Vec3 eye = Camera::Main()->Self()->Position();
    // Cosine between the ground's upward direction at the city and the direction to the camera: 1
    // when seen from straight above, 0 on the horizon, negative behind the globe.
    const auto facing = [&](int id) {
        const Vec3 ground = Pin(id).GetCityTransform()->Position();
        return glm::dot(Normalized(ground - Earth().Position()), Normalized(eye - ground));
    };
    const auto inView = [](int id) {
        const Rect screen = UiSpace::Screen();
        // A pin this close to the edge may have no room for its label, so it does not count as one
        // that has to be labelled.
        constexpr float MARGIN = 120;
        return Rect{screen.min + Vec2(MARGIN), screen.size - Vec2(2 * MARGIN)}.Contains(
            OnScreen(*Pin(id).GetCityTransform()));
    };
    // The same turn is made at the starting zoom and again after 50 notches of the wheel, since
    // zooming changes how close the labels lie to one another.
    for (const float notches : {0.f, 50.f}) {
        Input::Inject::Wheel(notches);
        RunFor(2);
        std::set<int> everShown;
        int crowded = 0;
        // 36 steps of 10 degrees make the full turn, with a pause after each for the labels to
        // react.
        for (int step = 0; step < 36; ++step) {
            Earth().Rotate({0, 10, 0});
            RunFor(0.4f);
            const auto pills = ScreenTarget("Compact/Default").Find();
            std::set<int> shown;
            for (const auto& pill : pills)
                shown.insert(pill.object->FindInParents<CityPinController>()->GetCityDto().Id);
            // The inner loop starts one further on, so each pair is compared once and no pill with
            // itself.
            for (size_t first = 0; first < pills.size(); ++first) {
                for (size_t other = first + 1; other < pills.size(); ++other) {
                    EXPECT_FALSE(pills[first].area.Overlaps(pills[other].area))
                        << pills[first].object->Path() << " and " << pills[other].object->Path() << " at step " << step;
                }
            }
            int facingCities = 0;
            for (const CityGameDto& city : cities) {
                // The limits 0.3 and 0.15 stand for about 73 and 81 degrees from straight above.
                // Between them a label may be shown or not, so the exact moment of the change near
                // the horizon is not fixed.
                if (facing(city.Id) > 0.3f && inView(city.Id)) ++facingCities;
                if (facing(city.Id) < 0.15f) EXPECT_FALSE(shown.contains(city.Id)) << city.Name << " at step " << step;
            }
            // One label is enough here, because of several cities in view some may have to give
            // way to others.
            if (facingCities > 0) EXPECT_FALSE(shown.empty()) << "step " << step;
            // Counts the steps at which two labels would collide if both were shown. Without such
            // steps the overlap check above would pass without having tested anything.
            if (facing(1) > 0.2f && facing(3) > 0.2f &&
                Pin(1).GetLabel()->ScreenRect().Overlaps(Pin(3).GetLabel()->ScreenRect()))
                ++crowded;
            // Merging moves the ids out of the step's set, so it has to come after the checks that
            // read that set.
            everShown.merge(shown);
        }
        // Guards against a label that avoids collisions by staying hidden for the whole turn.
        EXPECT_EQ(everShown.size(), cities.size()) << notches;
        if (notches == 0) EXPECT_GT(crowded, 0) << "zoomed out, Madrid's and Cairo's labels come to lie on one another";
    }
}

TEST_F(GlobeTest, ALabelIsShownWholeInsideTheWindowOrNotAtAll) {
    Enter();
    int whole = 0;
    for (const ScreenSize window : {ScreenSize{768, 1024}, {540, 960}, {1280, 800}}) {
        Device::SetScreenSize(window);
        RunFor(0.5f);
        for (const float notches : {0.f, 50.f}) {
            Input::Inject::Wheel(notches);
            for (const CityGameDto& city : cities) {
                hand.Tap(Entries().at(city.Id - 1)->Self());
                RunFor(1.5f);
                // Read again in each round, because the bounds depend on the window size set
                // above.
                const Rect screen = UiSpace::Screen();
                for (const CityGameDto& other : cities) {
                    const CityPinLabel& label = *Pin(other.Id).GetLabel();
                    // A hidden pin or a label without a place is the permitted "not at all"; what
                    // gets past this line must be wholly on the screen.
                    if (!Pin(other.Id).IsShown() || !label.IsPlaced()) continue;
                    const Rect area = label.ScreenRect();
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(area.min, screen.min)) &&
                                glm::all(glm::lessThanEqual(area.Max(), screen.Max())))
                        << other.Name << " with " << city.Name << " in the middle, at " << window.width << "x"
                        << window.height << ", " << notches << " notches in";
                    ++whole;
                }
            }
        }
        // Undoes the 50 notches, so that the next window starts zoomed out again.
        Input::Inject::Wheel(-50);
        RunFor(2);
    }
    // Shows that the loop did check labels and did not skip them all.
    EXPECT_GT(whole, 0);
}

TEST_F(GlobeTest, ATapOnAMarkerSelectsItsEntry) {
    Enter();
    // Aims 3 pixels off the projected base of the pin, at the marker itself and not at the list
    // entry.
    hand.TapAt(OnScreen(*Pin(3).GetCityTransform()) - Vec2(0, 3));
    RunFor(1.2f);
    EXPECT_TRUE(Entries().at(2)->IsSelected());
    EXPECT_LT(OffCenter(3), 5);
}

TEST_F(GlobeTest, ALabelSelectedWhileItGrowsEndsAtTheSelectedSize) {
    Enter();
    CityPinController& pin = Pin(1);
    pin.AnimateOut();
    RunFor(0.5f);
    pin.AnimateIn();
    // Only 0.1 seconds into the growing, so the selection changes the target size while the
    // animation is still under way.
    RunFor(0.1f);
    pin.SetSelected(true);
    RunFor(1);
    const CityPinLabel& label = *pin.GetLabel();
    // The target size depends on the zoom, so the expected value is asked for at the current zoom
    // fraction.
    const float fraction = Scenes::Find<EarthScaler>()->GetZoomFraction();
    EXPECT_NEAR(label.Self()->FindDeep("Scaled")->LocalScale().x, label.GetTargetScale(fraction), 1e-4);
}

TEST_F(GlobeTest, PinsComeBackWhenTheCitiesArriveAgainAfterTheFirstStartScreen) {
    Enter();
    FirstStartState::OnStateStarted.Raise();
    RunFor(0.5f);
    // The pins must really be gone first, or the checks below would hold without anything coming
    // back.
    ASSERT_FALSE(Pin(1).Self()->IsActiveSelf());

    // Raises by hand the two events of a second arrival, start before list, without leaving the
    // state or sending a request.
    SelectCityState::OnSelectCityStarted.Raise();
    SelectCityState::OnLoadCitiesComplete.Raise(cities);
    RunFor(1);
    for (const CityGameDto& city : cities) {
        EXPECT_TRUE(Pin(city.Id).Self()->IsActiveSelf()) << city.Name;
        EXPECT_TRUE(Pin(city.Id).IsShown()) << city.Name;
    }
}

TEST_F(GlobeTest, AFailedListIsAskedForAgainUntilTheCitiesCome) {
    ExpectError("400");
    // The replies are given in order: two refusals, then the list.
    backend.OnEach("/gameMenu/cities",
                   {{.status = 400}, {.status = 400}, {.body = ToJson(GameMenuCitiesResponseDto{cities})}});
    Game().SwitchToState(Game().SelectCityState);
    RunFor(3);
    // After 3 seconds there is still one request, so a refusal is not followed by a retry at once.
    EXPECT_EQ(backend.Requests("/gameMenu/cities").size(), 1u);
    EXPECT_TRUE(Entries().empty());

    // By 23 seconds both retries have been made, and the third request brought the cities.
    RunFor(20);
    EXPECT_EQ(backend.Requests("/gameMenu/cities").size(), 3u);
    EXPECT_EQ(Entries().size(), cities.size());
    EXPECT_TRUE(Pin(2).IsShown());
    RunFor(60);
    EXPECT_EQ(backend.Requests("/gameMenu/cities").size(), 3u) << "nothing more once the list has come";
}

TEST_F(GlobeTest, ADragSpinsItAlsoAfterInterruptingAFocus) {
    Enter();
    // A range and not an exact angle, because the globe also turns on after the finger is lifted.
    EXPECT_THAT(Spin(100), testing::AllOf(testing::Gt(10), testing::Lt(60)));
    EXPECT_NEAR(Spin(0), 0, 0.1) << "it has come to rest, and no longer turns by itself";

    // The drag follows the tap without a pause, so it meets the turn towards Madrid halfway. Had
    // that turn gone on, Madrid would end within 5 degrees of the middle, as in the tests that tap
    // an entry and wait.
    hand.Tap(Entries().at(0)->Self());
    Spin(-200);
    EXPECT_GT(OffCenter(1), 15);
}

TEST_F(GlobeTest, TheWheelAndAPinchZoomWithinTheLimits) {
    Enter();
    const EarthScaler& scaler = *Scenes::Find<EarthScaler>();
    // Zooming out comes second on purpose: it leaves the globe at the lower limit, where the pinch
    // below starts.
    for (const auto& [notches, scale] :
         {std::pair(50.f, scaler.GetMaxScale()), std::pair(-50.f, scaler.GetMinScale())}) {
        Input::Inject::Wheel(notches);
        RunFor(2);
        EXPECT_NEAR(Zoom(), scale, 0.01);
    }

    // The fingers begin 100 pixels apart and end 150 apart, so the scale should reach 150 / 100 =
    // 1.5.
    Input::Inject::Finger(1, TouchPhase::Began, {200, 700});
    Input::Inject::Finger(2, TouchPhase::Began, {300, 700});
    RunFor(0.1f);
    Input::Inject::Finger(2, TouchPhase::Moved, {350, 700});
    RunFor(2);
    EXPECT_NEAR(Zoom(), 1.5, 0.03);
}

TEST_F(GlobeTest, AConfirmationLocksTheGlobeEvenRightAfterACancellation) {
    // Set before entering, since the address of the picture travels with the list of cities.
    cities[0].IllustrationUrl = backend.Url("/madrid.png");
    backend.On("/madrid.png", {.body = AssetFiles::Read("server/static/cities/madrid-illustration.png")});
    Enter();
    int finishedTurns = 0;
    Listen(SpaceCameraAnimation::OnConfirmCityAnimationFinished, [&] { ++finishedTurns; });
    hand.Tap(Entries().at(0)->Self());
    hand.Tap("SelectCityListUI.continueButton");
    // The cancellation comes right after the confirmation began and the second confirmation 0.2
    // seconds later, so the way there and the way back are both interrupted.
    ConfirmCityUI::OnConfirmCityCancelled.Raise(cities[0]);
    RunFor(0.2f);
    SelectCityListUI::OnCitySelectedForConfirmation.Raise(cities[0]);
    RunFor(2);
    // The interrupted first turn must not report an end, which leaves the one of the second
    // confirmation.
    EXPECT_EQ(finishedTurns, 1);
    EXPECT_FALSE(Pin(2).IsShown());
    // While a city is being confirmed, a drag that otherwise turns the globe by more than 10
    // degrees has no effect.
    EXPECT_NEAR(Spin(100), 0, 0.1);

    hand.Tap("ConfirmCityUI.backToSelectCityButton");
    RunFor(0.5f);
    EXPECT_TRUE(Pin(2).IsShown());
    EXPECT_TRUE(Entries().at(0)->IsSelected());
    EXPECT_GT(Spin(100), 10);
}

TEST_F(GlobeTest, ATapOnTheCityBeingConfirmedLeavesTheGlobeAsItIs) {
    cities[0].IllustrationUrl = backend.Url("/madrid.png");
    backend.On("/madrid.png", {.body = AssetFiles::Read("server/static/cities/madrid-illustration.png")});
    Enter();
    hand.Tap(Entries().at(0)->Self());
    hand.Tap("SelectCityListUI.continueButton");
    RunFor(2);
    // Measured once the confirmation has settled, as the state that the tap must leave alone.
    const float turned = OffCenter(1);
    const float zoom = Zoom();

    hand.TapAt(OnScreen(*Pin(1).GetCityTransform()) - Vec2(0, 3));
    RunFor(1.5f);
    EXPECT_NEAR(OffCenter(1), turned, 0.5);
    EXPECT_NEAR(Zoom(), zoom, 0.01);
}

TEST_F(GlobeTest, TheListLeavesOutWhatIsNotReadyAndSurvivesOverlappingBuilds) {
    cities[1].DevStatus = DevStatus::Dev;
    cities.push_back(City(4, "Madrid", "Atlantis", "es"));
    // Both calls fall into the moment the list has been loaded: one picks a city, the other
    // changes the language and so has the list built again. Entries left over from the first build
    // would raise the counts below.
    Listen(SelectCityState::OnLoadCitiesFinished, [this] {
        EarthController::OnCityPinClicked.Raise(cities[2]);
        Game().LocalizationManager->SetOriginLanguage("es");
    });
    Enter();
    // Four cities were sent and two remain, in the list and on the globe alike.
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Scenes::FindAll<CityPinController>().size(), 2u);
    // The Spanish word for Arabic shows that the language change reached the entries.
    EXPECT_TRUE(ScreenTarget::Text("Árabe").IsVisible());
}

TEST_F(GlobeTest, ALongListScrollsToTheCityThatIsPickedOnTheGlobe) {
    // Eight more entries make eleven, enough for the list to need scrolling.
    for (int id = 4; id <= 11; ++id) cities.push_back(City(id, "cairo", "Cairo", "ar"));
    Enter();
    const Ref<ScrollView> list = Entries().at(0)->FindInParents<ScrollView>();
    EarthController::OnCityPinClicked.Raise(cities[5]);
    RunFor(0.45f);
    // The sixth entry has enough neighbours on both sides to be brought to the middle of the list.
    EXPECT_NEAR(UiSpace::ScreenRect(*Entries().at(5)->Self()).Center().y, UiSpace::ScreenRect(*list->Self()).Center().y,
                1);
    EarthController::OnCityPinClicked.Raise(cities[10]);
    RunFor(0.45f);
    // The last entry cannot be centred, so the list stops at its end, where the normalized
    // position is 0.
    EXPECT_NEAR(list->NormalizedY(), 0, 1e-3);
}

TEST_F(GlobeTest, AStartedCityResumesWhereItWasLeftAndAFailureReturnsToTheList) {
    ExpectError("400");
    cities[0].HasStartedIntro = true;
    Enter();
    // Each case gives the progress the server reports, the path that must be called next and a
    // piece of the body expected there.
    const struct {
        GetCityIntroStateResponseDto progress;
        std::string path;
        std::string request;
    } cases[] = {
        {{}, "/intro/start", ToJson(StartIntroDto{IntroType::Part1, 1})},
        {{.HasFinishedIntroPart1 = true, .IntroSessionLevelId = 7},
         "/session/start",
         R"(7,"SpecialSessionKey":"intro")"},
        {{true, false, true}, "/intro/start", ToJson(StartIntroDto{IntroType::Part2, 1})},
        {{true, true, true}, "/gameMenu/profile", R"("SelectedCityId":{"Value":1,"IsSet":true})"},
    };
    for (const auto& test : cases) {
        backend.On("/gameMenu/getCityIntroState", {.body = ToJson(test.progress)});
        // The refusal sends the game back to the list, from where the next case taps the same
        // entry again.
        backend.On(test.path, {.status = 400});
        // The start of the intro is requested in two cases, so the requests are counted
        // beforehand: the first case reads index 0, the third index 1.
        const size_t earlier = backend.Requests(test.path).size();
        hand.Tap(Entries().at(0)->Self());
        hand.Tap("SelectCityListUI.confirmButton");
        RunFor(3);
        EXPECT_THAT(backend.Requests(test.path).at(earlier).body, HasSubstr(test.request));
        EXPECT_FALSE(Game().PlayerController->GetTeleportEffectController()->IsActive());
    }
}

TEST_F(GlobeTest, AnUnlockedCityIsStoredOnceEvenWhenTheReplyNamesNone) {
    cities[2].HasUnlockedFirstLevel = true;
    // The reply holds no city, so the preferences checked below must be filled from the chosen
    // one.
    backend.On("/gameMenu/profile", {.body = "{}"});
    Enter();
    Game().SelectCityState->HandleCitySelected(cities[2]);
    // A second selection before the first is answered must not send a second request.
    Game().SelectCityState->HandleCitySelected(cities[2]);
    WaitForState("CityHomeState");
    EXPECT_EQ(backend.Requests("/gameMenu/profile").size(), 1u);
    EXPECT_EQ(Game().PreferencesManager->GetSelectedCityId(), 3);
    EXPECT_EQ(Game().PreferencesManager->GetSelectedCityKey(), "cairo");
    EXPECT_EQ(Game().PreferencesManager->GetSelectedTargetLanguage(), "ar");
}

}  // namespace

}  // namespace Velquor
