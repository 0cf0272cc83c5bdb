/*
 * Checks the life of objects and their components: the order of callbacks, focus, failed
 * creations, destruction, searches, placement and the change of scenes. Probe and Stepper write
 * their callbacks into journals, which the tests compare as whole lists, so an extra or missing
 * call fails as much as a wrong order. Probe's journal and reactions are static; TakeJournal is
 * called after the setup to drop the entries that a test does not care about.
 */
#include "engine/Probe.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

// Lets scene files name the component, as `<Probe/>` does in the scene loaded further down.
VQ_REGISTER(Probe);

/// Notes its fixed steps, with the time that each one stands for, and its updates.
class Stepper : public Component {
public:
    std::vector<std::string> journal;
    int steps = 0;

private:
    void FixedStep() override {
        ++steps;
        // Inside a fixed step the delta time is the length of the step, not of the frame.
        journal.push_back(fmt::format("step {}", Clock::DeltaTime()));
    }
    void Update() override { journal.emplace_back("update"); }
};

VQ_REGISTER(Stepper);

/// Reports its own reference apart from what a subclass adds.
class Grouped : public Component {
protected:
    void Describe(Fields& fields) override { VQ_REQUIRED_AS(fields, "Grouped lacks its own", own); }

private:
    Ref<Object> own;
};

/// Needs a sibling before anything else.
class GroupedChild : public Grouped {
private:
    void Describe(Fields& fields) override {
        // The base goes first so that its missing references are reported before those of this
        // class.
        Grouped::Describe(fields);
        VQ_REQUIRED(fields, added);
    }
    // Runs before the references are checked, so a missing Stepper is the error reported even when
    // references are missing too.
    void FindComponents() override { _stepper = Require<Stepper>(); }

    Ref<Object> added;
    Ref<Stepper> _stepper;
};

VQ_REGISTER(GroupedChild);

class ObjectTest : public EngineTest {};

TEST_F(ObjectTest, CallbacksRunInFrameOrder) {
    const Ref<Probe> probe = Probe::Make("A");
    probe->AwaitThen(NextFrame(), [] { Probe::journal.push_back("wait"); });
    probe->AwaitThen(EndOfFrame(), [] { Probe::journal.push_back("end"); });
    // Runs after this frame's updates. B therefore gets its first frame and a late update, but no
    // update yet.
    probe->After(0, [] { Probe::Make("B"); });
    // Destruction waits until the frame is over, so A still goes through all its callbacks and its
    // waits.
    probe->Self()->Destroy();
    RunFrames(1);
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("A.Created", "A.Enabled", "A.FirstFrame", "A.Update", "B.Created", "B.Enabled", "wait",
                            "B.FirstFrame", "A.LateUpdate", "B.LateUpdate", "end", "A.Disabled", "A.Destroyed"));
}

TEST_F(ObjectTest, FixedStepsComeBeforeTheUpdateAndFollowScaledTime) {
    const Ref<Stepper> stepper = Object::Create("Stepper")->Add<Stepper>();
    RunFrames(2);
    // No time has passed before the first frame, so it has no step; the second has one, ahead of
    // its update.
    EXPECT_THAT(stepper->journal, ElementsAre("update", "step 0.02", "update"));

    const std::pair<float, int> cases[] = {{1, 50}, {0.5f, 25}, {0, 0}};
    for (const auto& [scale, steps] : cases) {
        Clock::SetTimeScale(scale);
        // One frame goes by at the new scale before counting starts, so time gathered at the old
        // one is not counted.
        RunFrames(1);
        const int before = stepper->steps;
        RunFor(1);
        // Steps stand for 0.02 seconds of scaled time: one second at scale 0.5 gives 0.5 / 0.02 =
        // 25.
        EXPECT_EQ(stepper->steps - before, steps) << scale;
    }
}

TEST_F(ObjectTest, AnObjectDeactivatedByAnEarlierCreationIsStillCreatedOnce) {
    const Ref<Object> root = Object::Create("Root");
    root->SetActive(false);
    // Added to an inactive object, the probe is not created until the object is activated.
    root->Add<Probe>();
    const Ref<Probe> spot = Probe::Make("Spot", root);
    // Switches Spot off in the middle of the activation that is about to create it.
    Probe::reactions["Root.Created"] = [&](Probe&) { spot->Self()->SetActive(false); };

    root->SetActive(true);
    FrameLoop::SetFocused(false);
    // Spot is created nevertheless, but neither enabled nor told of the focus.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Root.Created", "Spot.Created", "Root.Enabled", "Root.Focus"));
    spot->Self()->SetActive(true);
    spot->SetEnabled(false);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Spot.Enabled", "Spot.Disabled"));
    // A disabled component on an active object is still found.
    EXPECT_EQ(root->FindAllInChildren<Probe>().size(), 2u);
}

TEST_F(ObjectTest, OnlyARealChangeOfFocusIsPassedOn) {
    Probe::Make("A");
    Probe::TakeJournal();
    // Focus is held from the start, so this is no change and must not be passed on.
    FrameLoop::SetFocused(true);
    FrameLoop::IgnoreFocusChanges(true);
    FrameLoop::SetFocused(false);
    EXPECT_TRUE(FrameLoop::IsFocused());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre());

    FrameLoop::IgnoreFocusChanges(false);
    FrameLoop::SetFocused(false);
    FrameLoop::SetFocused(false);
    EXPECT_FALSE(FrameLoop::IsFocused());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Focus"));
}

TEST_F(ObjectTest, AFailedCreationLeavesOnlyThatComponentInert) {
    ExpectError("cannot find required components");
    // Requiring an empty reference makes the creation of Bad fail from inside its own callback.
    Probe::reactions["Bad.Created"] = [](Probe& probe) { probe.Require(Ref<Object>()); };
    const Ref<Probe> bad = Probe::Make("Bad");
    Probe::Make("Good", bad->Self());
    Probe::TakeJournal();
    RunFrames(1);
    bad->Self()->DestroyNow();
    // Bad gets no callbacks afterwards, not even at its destruction, while Good, on a child
    // object, runs as usual.
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Good.FirstFrame", "Good.Update", "Good.LateUpdate", "Good.Disabled", "Good.Destroyed"));
}

TEST_F(ObjectTest, ACreationReportsSiblingsFirstThenEachGroupOfReferencesFromTheBaseOn) {
    // The first template lacks the sibling and both references, yet the error is about the
    // sibling. The other two have the Stepper and lack one reference each: `own` is reported by
    // the base class, `added` by the subclass. A dot refers to the object itself.
    const RefusedTemplate cases[] = {
        {R"(<Object name="A"><GroupedChild/></Object>)", "GroupedChild cannot find required components"},
        {R"(<Object name="A"><Stepper/><GroupedChild added="."/></Object>)", "Grouped lacks its own"},
        {R"(<Object name="A"><Stepper/><GroupedChild own="."/></Object>)",
         "GroupedChild is missing required references"},
    };
    ExpectEachRefused(cases, [](const std::string& name) { Instantiate(name); });
    WriteAsset("templates/Whole.xml", R"(<Object name="A"><Stepper/><GroupedChild own="." added="."/></Object>)");
    EXPECT_TRUE(Instantiate("Whole")->Find<GroupedChild>()->IsCreated());
}

TEST_F(ObjectTest, DestructionMayCascadeFromInsideItsOwnCallbacks) {
    const Ref<Object> root = Object::Create("Root");
    const Ref<Probe> child = Probe::Make("Child", root);
    // Destroying the parent from here comes back to the child while it is being destroyed; it must
    // not be destroyed a second time.
    Probe::reactions["Child.Destroyed"] = [&](Probe&) { root->DestroyNow(); };
    child->Self()->DestroyAfter(0.5f);
    RunFor(0.4);
    EXPECT_TRUE(child);
    RunFor(0.1);
    EXPECT_FALSE(root);
    EXPECT_EQ(std::ranges::count(Probe::journal, "Child.Destroyed"), 1);
}

TEST_F(ObjectTest, SearchesReachInactiveObjectsOnlyWhenAskedAndAMissGivesNone) {
    const Ref<Probe> root = Probe::Make("Root");
    const Ref<Object> hidden = Object::Create("Hidden", root->Self());
    const Ref<Probe> first = Probe::Make("X", hidden);
    const Ref<Object> path = Object::Create("C", Object::Create("B", root->Self()));
    const Ref<Probe> second = Probe::Make("X", path);
    hidden->SetActive(false);

    // FindChild follows a path from direct children and also enters inactive objects. FindDeep
    // searches all levels, in order, so it meets the X under Hidden first.
    EXPECT_EQ(root->Self()->FindChild("B/C/X"), second->Self());
    EXPECT_EQ(root->Self()->FindChild("Hidden/X"), first->Self());
    EXPECT_EQ(root->Self()->FindDeep("X"), first->Self());
    // For a search through the scene, the path may begin at any depth.
    EXPECT_EQ(Scenes::FindObject("C/X"), second->Self());
    // C is a grandchild, X is not directly under B, the last X has no children, and an empty path
    // names nothing.
    for (const char* miss : {"C", "B/X", "B/C/X/Y", ""}) EXPECT_FALSE(root->Self()->FindChild(miss)) << miss;
    EXPECT_FALSE(Scenes::FindObject("Nobody"));

    // Searches for components start with the object itself, in both directions.
    EXPECT_EQ(root->FindInChildren<Probe>(), root);
    EXPECT_THAT(root->FindAllInChildren<Probe>(), ElementsAre(root, second));
    EXPECT_THAT(root->FindAllInChildren<Probe>(Inactive::Include), ElementsAre(root, first, second));
    EXPECT_EQ(second->FindInParents<Probe>(), second);
    EXPECT_EQ(path->FindInParents<Probe>(), root);
    EXPECT_FALSE(path->Find<Probe>());
}

TEST_F(ObjectTest, ChildrenCanBeReordered) {
    const Ref<Object> parent = Object::Create("Parent");
    for (const char* name : {"A", "B", "C", "D"}) Object::Create(name, parent);
    const auto order = [&] {
        std::string names;
        for (const Ref<Object>& child : parent->Children()) names += child->Name();
        return names;
    };
    // The index is the place after the move: A is taken out of ABCD and put at 2 among the rest,
    // giving BCAD.
    parent->FindChild("A")->SetSiblingIndex(2);
    EXPECT_EQ(order(), "BCAD");
    parent->FindChild("D")->SetAsFirstSibling();
    EXPECT_EQ(order(), "DBCA");
    parent->FindChild("B")->SetAsLastSibling();
    EXPECT_EQ(order(), "DCAB");
    // An index past the end means the last place.
    parent->FindChild("A")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "DCBA");
    EXPECT_EQ(parent->FindChild("C")->SiblingIndex(), 1);
}

TEST_F(ObjectTest, ReparentingCanKeepTheWorldPose) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(2);
    parent->SetActive(false);
    const Ref<Object> child = Object::Create("Child", parent);
    child->SetLocalPosition({0, 0, 1});
    // The parent scales (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own position.
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 3)), 1e-5f);

    child->SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
    // Shows that turn and scale survived too: the offset (2, 0, 0) is turned back to (0, 0, 2) and
    // halved.
    EXPECT_LT(glm::distance(child->ToLocalPoint({5, 2, 3}), Axis::FORWARD), 1e-5f);
    // The child was inactive only through its parent.
    EXPECT_TRUE(child->IsActive());
    // An object cannot be moved under its own descendant, as this would close a loop.
    EXPECT_THROW(parent->SetParent(Object::Create("Inner", parent)), std::logic_error);
}

TEST_F(ObjectTest, ATurnIsAboutTheObjectsOwnAxesOrAboutAWorldPoint) {
    const Ref<Object> object = Object::Create("Turner");
    object->SetLocalEulerAngles({0, 90, 0});
    object->Rotate({90, 0, 0});
    // After the first turn forward is +X. A turn about the world's x axis would leave it there;
    // about the object's own axis it tips down.
    EXPECT_LT(glm::distance(object->Forward(), -Axis::UP), 1e-5f);
    EXPECT_LT(glm::distance(object->ToLocalDirection(object->ToWorldDirection({1, 2, 3})), Vec3(1, 2, 3)), 1e-5f);

    object->SetPosition({0, 0, 5});
    object->RotateAround(Vec3(0), Axis::UP, 90);
    EXPECT_LT(glm::distance(object->Position(), Vec3(5, 0, 0)), 1e-5f);
    // Looking straight up is the special case in which the up axis gives no hint of where the
    // sides are.
    object->SetForward(Axis::UP);
    EXPECT_LT(glm::distance(object->Forward(), Axis::UP), 1e-5f);
}

TEST_F(ObjectTest, ARectangleFollowsItsAnchors) {
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Object> bar = Object::Create("Bar", parent);
    // Both anchors lie on the parent's top edge, from its left to its right end.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -50}, {-30, 0});
    parent->SetPivot({0, 0});
    parent->SetSize({200, 100});
    // The offsets are measured from the anchors, so x runs from 10 to 200 - 30 = 170 and y from
    // 100 - 50 = 50 to 100. SizeDelta is the difference between the two offsets.
    EXPECT_EQ(bar->Size(), Vec2(160, 50));
    EXPECT_EQ(bar->SizeDelta(), Vec2(-40, 50));
    EXPECT_THAT(bar->WorldCorners(),
                ElementsAre(Vec3(10, 50, 0), Vec3(10, 100, 0), Vec3(170, 100, 0), Vec3(170, 50, 0)));

    bar->SetLocalY(bar->LocalY() - 8);
    bar->SetWidth(100);
    // The width shrinks from 160 to 100 around the middle, 30 on each side, which moves the right
    // edge from 170 to 140, 60 short of the parent's.
    EXPECT_EQ(bar->OffsetMax(), Vec2(-60, -8));
}

TEST_F(ObjectTest, ASceneLoadHoldsUntilItIsAllowedAndThenReplacesTheOldScene) {
    WriteAsset("scenes/Next.xml", R"(<Scene><Object name="New"><Probe/></Object></Scene>)");
    // Disabled already, so the journal shows its destruction without a Disabled before it.
    Probe::Make("Old")->SetEnabled(false);
    const Ref<Object> kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Listen(Scenes::OnSceneLoaded, [] { Probe::journal.push_back("loaded"); });
    // A missing scene is reported to whoever waits for the load.
    EXPECT_THROW(Await(Scenes::LoadAsync("Missing").AsTask()), AssetError);

    const SceneLoad load = Scenes::LoadAsync("Next");
    load.AllowActivation(false);
    RunFor(1);
    // However much time passes, a load that may not activate stops at this mark.
    EXPECT_EQ(load.Progress(), SceneLoad::READY_PROGRESS);

    Probe::TakeJournal();
    kept->Add<Probe>()->AwaitThen(load.AsTask(), [] { Probe::journal.push_back("done"); });
    // Kept is inactive, so its probe adds no callbacks of its own, but its wait for the load must
    // still be answered.
    kept->SetActive(false);
    Probe::TakeJournal();
    load.AllowActivation(true);
    RunFrames(1);
    // The old scene goes before the new one is created, and listeners hear of the load before the
    // first frame of the new objects.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Old.Destroyed", "New.Created", "New.Enabled", "loaded",
                                                  "New.FirstFrame", "done", "New.Update", "New.LateUpdate"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Scenes::FindObject("Kept"), kept);
}

}  // namespace
}  // namespace Velquor
