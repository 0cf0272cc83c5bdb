/*
 * Drives the city map of the home screen with drags, pinches, wheel turns and taps, then reads
 * back the scroller's position, the scaler's scale and the card's selected level. A test that
 * needs another window size or another server reply sets it before entering the home. After a
 * gesture or a new target the tests let time run, because position and scale glide to their
 * targets instead of jumping. Expected values build on the scale of 0.7 that the map has when the
 * home opens in the usual window.
 */
#include "cityhome/CityHomeTest.h"
#include "cityhome/map/CityHomeLevelSelectionUI.h"
#include "cityhome/map/CityMapController.h"
#include "cityhome/map/CityMapMarker.h"
#include "cityhome/map/CityMapScaler.h"
#include "cityhome/map/CityMapScroller.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

// The helpers look their objects up at each call and take the first one found, so they work only
// once the home has been entered.
class CityMapTest : public CityHomeTest {
protected:
    static CityMapScroller& Scroller() { return The<CityMapScroller>(); }
    static CityMapScaler& Scaler() { return The<CityMapScaler>(); }
    static CityHomeLevelSelectionUI& Card() { return The<CityHomeLevelSelectionUI>(); }
    static Ref<Object> Piece(std::string_view name) { return Scroller().Self()->FindDeep(name); }

    /// A spot of the bare map, as the home opens.
    static Vec2 BareMap() { return UiSpace::LocalToScreen(*Piece("Window"), {-200, 100}); }
    // The sheet moves and scales with the map, so an equal result before and after a gesture means
    // that the same spot of the map lies under the point.
    static Vec2 OnMap(Vec2 screenPoint) { return UiSpace::ScreenToLocal(*Piece("Sheet"), screenPoint).value(); }
};

TEST_F(CityMapTest, OpensOnTheLevelPlayedLastOrElseAmongTheUnlockedOnes) {
    EnterHome();
    EXPECT_EQ(Card().GetSelectedLevel()->StageScene, "Level_Park");
    EXPECT_LT(glm::distance(Scroller().GetCurrentPosition(), Vec2(201, -83)), 12);

    // With no level marked as played last, nothing is selected and the card stays away. The
    // unknown scene name must not cost a marker either: eight are still expected.
    EditReply<Overview>(OVERVIEW, [](Overview& overview) {
        for (LevelGameDto& level : overview.LevelsGame) level.LastPlayed = false;
        overview.LevelsGame.back().StageScene = "Unknown";
    });
    // The home is already the current state here, so the second entry asks for a forced reload to
    // build the scene from the edited reply.
    Home().SetForceReloadScene(true);
    EnterHome();
    EXPECT_FALSE(Sees("Start talking"));
    EXPECT_EQ(Scenes::FindAll<CityMapMarker>().size(), 8u);
    // The map moves against the point it centres on, hence the minus sign: (-160, 130) / 3 at
    // scale 0.7 gives a position of about (37.3, -30.3).
    EXPECT_LT(glm::distance(Scroller().GetCurrentPosition(), -Vec2(-160, 130) / 3.f * 0.7f), 0.1);
}

TEST_F(CityMapTest, ADragMovesTheMapWithinItsBoundsAndIsNoTap) {
    EnterHome();
    // Remembers which spot of the map the finger takes hold of; after the drag that spot should
    // lie under the finger's new place, 60 to the left and 40 up.
    const Vec2 grabbed = OnMap(BareMap());
    hand.DragFrom(BareMap(), {-60, 40});
    RunFor(1);
    EXPECT_LT(glm::distance(OnMap(BareMap() + Vec2(-60, 40)), grabbed), 10);
    EXPECT_TRUE(Card().GetSelectedLevel());

    const Vec2 position = Scroller().GetCurrentPosition();
    // A drag that starts on the card belongs to the card, and the map below must stay where it
    // was.
    hand.Drag("LevelCard/Description", {0, 200});
    RunFor(1);
    EXPECT_LT(glm::distance(Scroller().GetCurrentPosition(), position), 0.1);

    Scroller().SetTargetPosition({-5000, -5000});
    RunFor(1);
    // The sheet is centred, so it can move by half of what sticks out of the window in each
    // direction. The height counts 150 units more, which lets the map go 75 further at this edge.
    const Vec2 overhang = Piece("Sheet")->Size() * 0.7f - Piece("Window")->Size();
    EXPECT_LT(glm::distance(Scroller().GetCurrentPosition(), -(overhang + Vec2(0, 600 - 450)) / 2.f), 0.1);
}

TEST_F(CityMapTest, NoEdgeOfTheMapShowsAPinCutInHalf) {
    EnterHome();
    // Counts the pins that really cross the window's edge. Without it the test would also pass if
    // no tried position ever brought a pin to an edge.
    int atAnEdge = 0;
    for (const float x : {-300.f, 0.f, 300.f}) {
        for (const float y : {-300.f, -150.f, 0.f, 150.f, 300.f}) {
            Scroller().SetTargetPosition({x, y});
            RunFor(1);
            const Rect window = UiSpace::ScreenRect(*Piece("Window"));
            for (const Ref<CityMapMarker>& marker : Scenes::FindAll<CityMapMarker>()) {
                const Rect whole = UiSpace::ScreenRect(*marker->Self());
                if (window.Overlaps(whole) && whole.Intersection(window) != whole) ++atAnEdge;
                // Find yields the part of a pin that is in sight, and a pin that is wholly hidden
                // yields nothing to check. One that shows must keep 60% of its width and height:
                // 55 of 100 units would fail.
                for (const auto& [object, shown] : ScreenTarget(marker->Self()).Find()) {
                    EXPECT_GE(std::min(shown.size.x / whole.size.x, shown.size.y / whole.size.y), 0.6f)
                        << marker->GetLevelDto().StageScene << " at " << x << ", " << y;
                }
            }
        }
    }
    EXPECT_GT(atAnEdge, 0);
}

TEST_F(CityMapTest, TheLevelCardCoversTheMapsEdgesWhereItLiesOnThem) {
    EnterHome();
    const Rect window = UiSpace::ScreenRect(*Piece("Window"));
    // The comparisons are strict, as the card has to reach beyond the window at the left, the
    // right and the bottom. An equal edge fails.
    const Rect card = UiSpace::ScreenRect(*Card().Self()->FindChild("Card"));
    EXPECT_LT(card.min.x, window.min.x);
    EXPECT_GT(card.Max().x, window.Max().x);
    EXPECT_LT(card.min.y, window.min.y) << "the map's own anti-aliased edge would show along a shared one";
}

TEST_F(CityMapTest, AWindowOfAnyShapeIsFilledByTheMapWhereverItIsMoved) {
    // Compares the picture with the window side by side, leaving half a pixel for rounding.
    const auto expectCovered = [&](const char* when) {
        const Rect window = UiSpace::ScreenRect(*Piece("Window"));
        const Rect picture = UiSpace::ScreenRect(*Piece("Picture"));
        EXPECT_LE(picture.min.x, window.min.x + 0.5f) << when;
        EXPECT_LE(picture.min.y, window.min.y + 0.5f) << when;
        EXPECT_GE(picture.Max().x, window.Max().x - 0.5f) << when;
        EXPECT_GE(picture.Max().y, window.Max().y - 0.5f) << when;
    };
    const auto expectCoveredAtEachEdge = [&](const char* when) {
        // The targets lie far outside the bounds, so each one drives the map into a different
        // corner, where a gap would show first.
        for (const Vec2& target : {Vec2(-5000, -5000), Vec2(5000, 5000), Vec2(-5000, 5000), Vec2(5000, -5000)}) {
            Scroller().SetTargetPosition(target);
            RunFor(1);
            expectCovered(when);
        }
    };
    // The narrow, tall window is set before the home opens, so the opening scale and position have
    // to suit it from the start.
    Device::SetScreenSize({300, 1500});
    EnterHome();
    ASSERT_TRUE(Piece("Picture")->IsActive());
    expectCovered("as the home opens");
    EXPECT_TRUE(UiSpace::ScreenRect(*Piece("Window")).Contains(UiSpace::ScreenRect(*Piece("Level_Park")).Center()))
        << "the level played last is in sight";
    expectCoveredAtEachEdge("at an edge");
    // A scale of 0.1 is far below what the map accepts. The request must end at a scale that still
    // fills this window.
    Scaler().SetTargetScale(0.1f);
    expectCoveredAtEachEdge("zoomed out");

    // Back in a usual window, the map may be zoomed out as far as before.
    Device::SetScreenSize({540, 960});
    RunFrames(2);
    Scaler().SetTargetScale(0.1f);
    RunFor(1);
    EXPECT_NEAR(Scaler().GetCurrentScale(), 0.7, 0.001);
    Device::SetScreenSize({1500, 300});
    Scroller().SetTargetPosition({});
    RunFor(1);
    expectCovered("in a wide window");
}

TEST_F(CityMapTest, ADragThatEndsOffTheMapSwallowsNoLaterTap) {
    EnterHome();
    // The finger comes up outside the map. If the scroller still took itself to be scrolling, it
    // would treat the next tap as part of the drag, and the selection would not be cleared.
    hand.DragFrom(BareMap(), {0, 300});
    RunFor(1);
    EXPECT_FALSE(Scroller().IsScrolling());
    hand.TapAt(BareMap());
    EXPECT_FALSE(Card().GetSelectedLevel());

    // The card is still sliding away, with no level behind its buttons.
    Piece("Start")->Find<ButtonUI>()->OnButtonClicked.Raise({});
    // Raising the events directly reaches the handlers without a hit test, so they themselves have
    // to cope with having no level. The summed call count is zero only if neither request was
    // sent.
    Piece("Unlock")->Find<ButtonUI>()->OnButtonClicked.Raise({});
    RunFor(1);
    EXPECT_EQ(CallCount("/session/start") + CallCount("/gameMenu/unlockLevel"), 0u);
}

TEST_F(CityMapTest, ZoomKeepsItsFocusAndASelectionBringsItBack) {
    EnterHome();
    const Vec2 focus = BareMap() + Vec2(100, 0);
    const Vec2 focused = OnMap(focus);
    // The fingers start 60 apart and end 120 apart. The doubled span doubles the scale from 0.7 to
    // 1.4, while the midpoint stays on the focus.
    for (const auto& [phase, reach] :
         {std::pair(TouchPhase::Began, 30.f), std::pair(TouchPhase::Moved, 60.f), std::pair(TouchPhase::Ended, 60.f)}) {
        Input::Inject::Finger(1, phase, focus - Vec2(reach, 0));
        Input::Inject::Finger(2, phase, focus + Vec2(reach, 0));
        RunFor(1);
    }
    EXPECT_NEAR(Scaler().GetCurrentScale(), 1.4, 0.01);
    EXPECT_LT(glm::distance(OnMap(focus), focused), 1);

    hand.Wheel("Level_Park", 20);
    RunFor(1);
    EXPECT_NEAR(Scaler().GetCurrentScale(), 1.6, 0.01);
    // Selecting a level also sets the scale, so the map glides from 1.6 back to 0.8.
    hand.Tap("Level_Park");
    RunFor(1);
    EXPECT_NEAR(Scaler().GetCurrentScale(), 0.8, 0.001);

    // An open popup switches the scroller off, and closing it must switch it on again, or the map
    // would stay stuck.
    hand.Tap("TopRow/Coins");
    EXPECT_FALSE(Scroller().IsEnabled());
    hand.Tap("CoinInfoUI.closeButton");
    EXPECT_TRUE(Scroller().IsEnabled());
}

// A pin grows upwards from its place, and one near the top of the window would leave it.
TEST_F(CityMapTest, ZoomingOnAPinKeepsItAndItsPlayersInTheWindow) {
    EnterHome();
    const Ref<Object> park = Piece("Level_Park");
    const Rect window = UiSpace::ScreenRect(*Piece("Window"));
    const Rect pin = UiSpace::ScreenRect(*park);
    // Moves the map until the top of the pin is 10 below the top of the window. With the window's
    // top at 900 and the pin's at 700, the shift is 190.
    Scroller().SetTargetPosition(Scroller().GetCurrentPosition() + Vec2(0, window.Max().y - pin.Max().y - 10));
    RunFor(1);
    hand.Wheel("Level_Park", 20);
    RunFor(1);
    EXPECT_NEAR(Scaler().GetCurrentScale(), 1.6, 0.01);
    // The players are a child that may reach beyond the pin's own rectangle, so both are joined
    // before the comparison.
    const Rect shown = UiSpace::ScreenRect(*park).Union(UiSpace::ScreenRect(*park->FindChild("Players")));
    EXPECT_LE(shown.Max().y, window.Max().y + 0.5f);
    EXPECT_GE(shown.min.y, window.min.y - 0.5f);
}

TEST_F(CityMapTest, FingersThatLandStopAZoomThatIsStillGliding) {
    EnterHome();
    hand.MoveTo(BareMap());
    // Starts a glide and lets a single frame pass, so the fingers land while the scale is still
    // changing.
    Input::Inject::Wheel(5);
    RunFrames(1);

    // Two fingers on one spot: no pinch can follow them, and the map keeps the scale it had when they landed.
    const auto touch = [](TouchPhase phase) {
        Input::Inject::Finger(1, phase, BareMap());
        Input::Inject::Finger(2, phase, BareMap());
    };
    touch(TouchPhase::Began);
    RunFrames(1);
    const float landed = Scaler().GetCurrentScale();
    // The two bounds prove that the glide has begun and is not over. Otherwise an unchanged scale
    // would say nothing about the fingers stopping it.
    ASSERT_GT(landed, 0.71);
    ASSERT_LT(landed, 1.3) << "the glide has not arrived yet";
    touch(TouchPhase::Moved);
    RunFor(1);
    EXPECT_NEAR(Scaler().GetCurrentScale(), landed, 0.001);
    touch(TouchPhase::Ended);
    RunFrames(1);
}

TEST_F(CityMapTest, TheCardOffersTheOneActionThatALevelAllows) {
    EnterHome();
    const struct {
        LevelGameDto level;
        std::string text;
        bool canUnlock = false;
    } cases[] = {
        {{}, "Start talking"},
        {{.RankRequirementForUnlock = 4, .IsUnlocked = false, .IsAvailableForCurrentRank = false}, "Opens at rank 5"},
        {{.IsUnlocked = false, .CanAffordUnlock = true, .Price = 17}, "17", true},
        {{.IsUnlocked = false, .Price = 99}, "99"},
    };
    for (const auto& test : cases) {
        Card().Initialize(test.level);
        RunFrames();
        EXPECT_TRUE(Sees(test.text)) << test.text;
        // The three flags add up as numbers, and a sum of 1 means that exactly one of them shows.
        // A level that is too dear still shows its price, on a button that cannot be pressed.
        EXPECT_EQ(Shows(Piece("Start")) + Shows(Piece("Unlock")) + Shows(Piece("RankNotice")), 1);
        EXPECT_EQ(Shows(Piece("Unlock")) && Piece("Unlock")->Find<ButtonUI>()->IsInteractable(), test.canUnlock);
    }

    // The card still holds the last case, priced 99. Leaving the map hides it, and coming back
    // must show the same level.
    hand.Tap("CityHomeExploreUI.relationshipsButton");
    EXPECT_FALSE(Sees("99"));
    hand.Tap("CityHomeExploreUI.mapButton");
    EXPECT_TRUE(Sees("99"));
}

}  // namespace
}  // namespace Velquor
