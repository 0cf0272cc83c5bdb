/*
 * Checks which object a pointer meets and which events it then gets, for flat canvases, canvases
 * in the world and physics colliders. Most tests build a pad from markup, have Record write its
 * events into one string as words, and move a simulated hand over it. Comparing that string checks
 * the events and their order at once. Hits are also asked for directly through Raycaster::CastAll,
 * which lists the topmost first.
 */
#include "engine/Probe.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"

namespace Velquor {
namespace {

using testing::AllOf;
using testing::Field;

// The centre of a screen of 720 by 1280, where the objects of these tests lie unless they are
// anchored otherwise.
constexpr Vec2 MIDDLE{360, 640};

class PointerTest : public CanvasTest {
protected:
    // Subscribes to five events of the named object's trigger. Each word ends in a space, so the
    // words run together into one readable line.
    void Record(std::string_view name) {
        EventTrigger& trigger = *Get<EventTrigger>(name);
        const std::pair<Event<PointerEvent>*, const char*> events[] = {{&trigger.OnEnter, "enter "},
                                                                       {&trigger.OnExit, "exit "},
                                                                       {&trigger.OnDown, "down "},
                                                                       {&trigger.OnUp, "up "},
                                                                       {&trigger.OnClick, "click "}};
        for (const auto& [event, word] : events) Listen(*event, [this, word] { heard += word; });
    }

    // The events so far, in order. Tests with several steps empty it with std::exchange, so that
    // each step is compared alone.
    std::string heard;
};

TEST_F(PointerTest, EventsBubbleAndAClickNeedsTheReleaseOverTheTarget) {
    Show(
        R"(<Object name="Pad" size="200 200"><EventTrigger/><Object name="Face" size="50 50"><Image/></Object></Object>)");
    Record("Pad");
    // The tap lands on Face, which has no trigger; Pad hears it as the parent.
    hand.TapAt(MIDDLE);
    EXPECT_EQ(std::exchange(heard, ""), "enter down up click ");

    // The hand is still over the pad after the tap, so no second enter comes. Up goes to the pad
    // that was pressed even though the pointer has left it, but a click does not follow.
    hand.Press();
    hand.GlideTo({10, 10});
    hand.Release();
    EXPECT_EQ(heard, "down exit up ");
}

TEST_F(PointerTest, EventsComeBeforeUpdatesHideNothingFromPollingAndFollowThePointer) {
    Show(R"(<Object name="Pad" size="200 200"><EventTrigger/></Object>)");
    Record("Pad");
    EventTrigger& trigger = *Get<EventTrigger>("Pad");
    // Keeps the address of the event, not a copy, because the test is about the same event
    // changing while the button is held.
    const PointerEvent* press = nullptr;
    Vec2 dragged(0);
    Listen(trigger.OnDown, [&](const PointerEvent& event) { press = &event; });
    Listen(trigger.OnBeginDrag, [this] { heard += "begin "; });
    // Sums up the movement that drag events report, for comparison with the path of the hand.
    Listen(trigger.OnDrag, [&](const PointerEvent& event) { dragged += event.delta; });
    Listen(trigger.OnEndDrag, [this] { heard += "end "; });
    // What an update polls in the frame of a press or a release, the events of that frame have already told.
    Probe::Make("Poller");
    // The reaction runs in the update of the probe, so its words show where in a frame updates
    // fall among the events.
    Probe::reactions["Poller.Update"] = [this](Probe&) {
        if (Input::WasPressed(MouseButton::Primary)) heard += "polled-press ";
        if (Input::WasReleased(MouseButton::Primary)) heard += "polled-release ";
    };

    hand.TapAt(MIDDLE);
    EXPECT_EQ(std::exchange(heard, ""), "enter down polled-press up click polled-release ");

    hand.Press();
    const Vec2 begun = Input::MousePosition();
    hand.GlideTo(MIDDLE + Vec2(60, 30));
    ASSERT_TRUE(press);
    // The event given out on the press now holds the current position, while pressPosition still
    // tells where the press began. This is read before the release, during which the event must
    // stay valid.
    EXPECT_EQ(press->position, Input::MousePosition());
    EXPECT_EQ(press->pressPosition, begun);
    EXPECT_TRUE(press->isPressed);
    hand.Release();
    // A drag that ends over the object it began on still counts as a click, and the end of the
    // drag comes after it.
    EXPECT_EQ(heard, "down polled-press begin up click end polled-release ");
    EXPECT_GT(dragged.x, 0);
    // The hand moved 60 to the right; the sum may be less, as movement before the drag begins need
    // not be reported.
    EXPECT_LE(dragged.x, 60);
    // The reactions are static and this one captures the fixture, so it must not be left behind
    // for a later test.
    Probe::reactions.clear();
}

TEST_F(PointerTest, FindsTheTopmostHit) {
    // The cases settle what blocks a hit. Being invisible through alpha 0 or not interactable does
    // not let the pointer through; being disabled, opting out of raycasts or having no area does.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Image/>)", "Over"},
        {R"(<Image raycast="false"/>)", "Under"},
        {R"(<Image enabled="false"/>)", "Under"},
        {R"(<Image/><CanvasGroup alpha="0" interactable="false"/>)", "Over"},
        {R"(<Image/><CanvasGroup blocksRaycasts="false"/>)", "Under"},
        {R"(<Image/><Canvas enabled="false"/>)", "Under"},
        {R"(<Image/><Canvas raycast="false"/>)", "Under"},
        {R"(<Image/><Canvas sortingOrder="-1"/>)", "Under"},
        {R"(<Image raycastPadding="20"/>)", "Under"},
        {R"(<Object name="Small" size="2 2"><Image raycastPadding="-50"/></Object>)", "Small"},
        {R"(<Object name="Flipped" anchor="stretch" scale="-1 1 1"><Image/></Object>)", "Flipped"},
        {R"(<Object name="Shrunk" anchor="stretch" scale="0"><Image/></Object>)", "Under"},
        {R"(<Mask radius="full"/><Object name="Inside" anchor="stretch"><Image/></Object>)", "Under"},
        {R"(<Mask radius="full"/><Object name="Outside" size="900 900"><Image outsideMask="true"/></Object>)",
         "Outside"},
    };
    for (const auto& [over, expected] : cases) {
        Show(fmt::format(R"(<Object name="Under" anchor="stretch"><Image/></Object>
                            <Object name="Over" size="100 100">{}</Object>)",
                         over));
        // The point is 45 off the middle on both axes, near a corner of Over, which reaches 50. A
        // padding of 20 shrinks the image to 30 and misses it, and one of -50 grows Small from 1
        // to 51 and hits. From a round mask of radius 50 the point is about 64 away, so it is
        // outside.
        EXPECT_EQ(Raycaster::CastAll(MIDDLE + 45.f).at(0).object->Name(), expected) << over;
    }
}

TEST_F(PointerTest, AListenerMayDestroyItsOwnObject) {
    Show(R"(<Object name="Pad" size="200 200"><EventTrigger/><Button/></Object>)");
    Record("Pad");
    // The pad vanishes while its own press is being delivered, with a Button on it that also
    // listens. Nothing may follow for it, so up and click are missing.
    Listen(Get<EventTrigger>("Pad")->OnDown, [] { Named("Pad")->DestroyNow(); });
    hand.TapAt(MIDDLE);
    EXPECT_EQ(heard, "enter down ");
}

TEST_F(PointerTest, WorldCanvasesTakeTheMouseAndRays) {
    Show("");
    Object::Create("Eye")->Add<Camera>();
    // At a scale of 0.01 the sign is one world unit wide, and it is turned so that screen and
    // local axes do not line up.
    WriteAsset("templates/Sign.xml", R"(<Object name="Sign" pos="1 0 4" rotation="0 30 0" scale="0.01" size="100 100">
                                          <Canvas mode="World"/><Button/>
                                        </Object>)");
    const Ref<Object> sign = Instantiate("Sign");
    int clicks = 0;
    Listen(sign->Find<Button>()->OnClick, [&] { ++clicks; });

    // Going to the screen and back must return the same local point. Both points lie off the
    // centre, where a mistake in the turn or the perspective would show.
    for (const Vec2& local : {Vec2(-45, 10), Vec2(30, -40)}) {
        const Vec2 screen = UiSpace::LocalToScreen(*sign, local);
        EXPECT_LT(glm::distance(UiSpace::ScreenToLocal(*sign, screen).value(), local), 0.01f);
        EXPECT_LT(glm::distance(UiSpace::ScreenToWorld(*sign, screen).value(), sign->ToWorldPoint({local, 0})), 1e-4f);
        EXPECT_TRUE(UiSpace::ContainsScreenPoint(*sign, screen));
    }
    // The sign reaches 50 to each side, so -55 is just outside and -45 just inside; the taps below
    // use the same border.
    EXPECT_FALSE(UiSpace::ContainsScreenPoint(*sign, UiSpace::LocalToScreen(*sign, {-55, 0})));

    hand.TapAt(UiSpace::LocalToScreen(*sign, {-55, 0}));
    EXPECT_EQ(clicks, 0);
    hand.TapAt(UiSpace::LocalToScreen(*sign, {-45, 0}));
    EXPECT_EQ(clicks, 1);

    // Pointer 1 is a ray instead of the mouse. Pressed in one frame and released in the next over
    // the same button, it clicks just as a tap does.
    for (const bool pressed : {true, false}) {
        PointerEvents::SetRay(1, Ray{.origin = {1, 0, 0}}, pressed);
        RunFrames();
    }
    EXPECT_EQ(clicks, 2);
    // The ray starts straight in front of the centre of the sign, which its turn leaves in place,
    // so the distance is exactly its depth of 4.
    EXPECT_NEAR(PointerEvents::Current(1).hit.distance, 4, 1e-3);

    const Ref<Object> ball = Object::Create("Ball");
    // Twice the position of the sign, so both lie on one line from the camera at the origin and a
    // single screen point meets them both.
    ball->SetPosition({2, 0, 8});
    ball->SetLayer(Layers::Index("Cars"));
    ball->Add<SphereCollider>();
    EXPECT_THAT(
        Raycaster::CastAll(UiSpace::LocalToScreen(*sign, {0, 0})),
        testing::ElementsAre(AllOf(Field(&PointerHit::object, sign), Field(&PointerHit::layer, sign->Layer()),
                                   Field(&PointerHit::kind, RaycasterKind::Canvas)),
                             AllOf(Field(&PointerHit::object, ball), Field(&PointerHit::layer, Layers::Index("Cars")),
                                   Field(&PointerHit::kind, RaycasterKind::Physics))));
}

}  // namespace
}  // namespace Velquor
