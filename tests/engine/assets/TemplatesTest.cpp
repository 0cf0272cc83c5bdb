/*
 * Tests how XML files become objects: overrides, theme values, references, the moment of creation,
 * error messages and keyed data. The fixture writes a theme and a template called Frame, which the
 * tests extend or instantiate. Probe serves as the component under test, since its fields take
 * many kinds of value and its journal shows when callbacks ran. Files are written before they are
 * loaded, because loading reads them by name.
 */
#include "engine/Probe.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Menu : DataAsset {
    std::vector<std::string> dishes;
    Ref<Probe> waiter;

    // Both fields must be given; a file without one fails to load with an error that names it.
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, dishes, waiter); }
};

VQ_REGISTER(Menu);

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() {
        WriteAsset("theme.xml", R"(<Theme><Color name="brand" value="#F00"/><Number name="gap" value="16"/>
                                   <Style name="lively" mood="wide-awake" number="1"/></Theme>)");
        // Expose makes count on a use of Frame set the number of the Probe on Close, and Slot
        // sends the children of a use into Content. The gap comes from the theme and is 16.
        WriteAsset("templates/Frame.xml", R"(
            <Object name="Frame" size="200 100">
              <Expose name="count" target="#Close" field="Probe.number"/>
              <Slot target="#Content"/>
              <Probe other="#Close" number="5"/>
              <Object name="Close" anchor="top-right" pos="-gap -gap"><Probe/></Object>
              <Object name="Content" anchor="stretch" inset="gap 20"/>
            </Object>)");
    }
};

TEST_F(TemplatesTest, AUseOverridesItsTemplateAndEveryCopyIsWiredToItself) {
    WriteAsset("templates/Popup.xml", R"(
        <Object name="Popup" template="Frame" count="3" width="300" layer="UI">
          <Probe style="lively" tint="brand/0.5" object="Frame" curve="0 0, 1 gap">
            <links><Link key="a" target="#Body"/></links>
            <table><Row key="Calm" value="1 gap"/></table>
            <actions><Call target="#Close" action="Probe.Wave" value="twice"/></actions>
          </Probe>
          <Override name="Close" tag="Exit"/>
          <Object name="Body" anchor="stretch"/>
        </Object>)");
    // Runs inside Created and already sees the 3 that count passed to another object, so fields
    // are filled across the whole tree before the first callback.
    Probe::reactions["Popup(Copy).Created"] = [](Probe& probe) { EXPECT_EQ(probe.other->number, 3); };

    const Ref<Object> first = Instantiate("Popup");
    first->Find<Probe>()->number = 9;
    // Copying a component copies its whole object, here from a live one, so the 9 set at run time
    // comes along.
    const Ref<Probe> copy = Instantiate(first->Find<Probe>());

    // The template keeps its 1, which the style lively put in place of Frame's 5.
    EXPECT_EQ(Templates::Load("Popup")->Find<Probe>()->number, 1);
    EXPECT_EQ(copy->number, 9);
    EXPECT_EQ(copy->mood, Probe::Mood::WideAwake);
    EXPECT_EQ(copy->tint, (Color{1, 0, 0, 0.5f}));
    // Halfway between 0 and gap, which is 16.
    EXPECT_EQ(copy->curve.Evaluate(0.5f), 8);
    EXPECT_THAT(copy->table[Probe::Mood::Calm], ElementsAre(1, 16));
    // Without a # the name means a template, and the field holds the loaded template itself. With
    // a # it means an object of the same tree, and the copy's reference leads to its own Close.
    EXPECT_EQ(copy->object, Templates::Load("Frame"));
    EXPECT_EQ(copy->other->Self()->Parent(), copy->Self());
    EXPECT_EQ(copy->other->Self()->Tag(), "Exit");

    const Ref<Object> body = copy->links.at(0).target;
    EXPECT_EQ(body, copy->Self()->FindChild("Content/Body"));
    // Width 300 replaces 200, the height stays at 100. The inset takes 20 from the left and right
    // and 16 from the top and bottom: 300 - 40 = 260 and 100 - 32 = 68.
    EXPECT_EQ(body->Size(), Vec2(260, 68));
    // The layer is set on the root and passes down to the children.
    EXPECT_EQ(body->Layer(), Layers::Index("UI"));
    copy->actions.Invoke();
    EXPECT_EQ(Probe::journal.back(), "Close.Wave(twice)");
}

TEST_F(TemplatesTest, ACopyIsCreatedAtItsWorldPoseOrWhenItIsActivated) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale(2);
    Vec3 createdAt;
    Probe::reactions["Frame(Copy).Created"] = [&](Probe& probe) { createdAt = probe.Self()->Position(); };
    const Ref<Object> placed = Instantiate("Frame", parent, Pose{{1, 2, 3}, FromEuler({0, 90, 0})});
    EXPECT_LT(glm::distance(createdAt, Vec3(1, 2, 3)), 1e-5f);
    // The pose is in world space: (1 - 10) / 2 = -4.5, 2 / 2 = 1 and 3 / 2 = 1.5 under a parent at
    // x = 10 with scale 2. Created must already see the final place.
    EXPECT_LT(glm::distance(placed->LocalPosition(), Vec3(-4.5f, 1, 1.5f)), 1e-5f);

    const Ref<Probe> live = Probe::Make("Live");
    live->Self()->SetActive(false);
    // Throws away the entries from making and deactivating the original, so what follows belongs
    // to the copy.
    Probe::TakeJournal();
    const Ref<Object> copy = Instantiate(live->Self());
    // An inactive copy gets no callback at all; Created waits for the first activation.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre());
    copy->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Live(Copy).Created", "Live(Copy).Enabled"));
}

TEST_F(TemplatesTest, ABrokenFileGivesOneErrorWithItsLineAndCause) {
    // Each pair holds a faulty piece of XML and the words that must directly follow the file and
    // line in the error.
    const std::pair<std::string, std::string> cases[] = {
        {"<Probe", "Error parsing"},
        {"<Nothing/>", "unknown component \"Nothing\""},
        {"<Menu/>", "Menu is not a component"},
        {R"(<Probe colour="brand"/>)", "unknown field \"colour\""},
        {R"(<Probe number="99999999999"/>)", "\"99999999999\" is not a number in range"},
        {R"(<Probe mood="Sad"/>)", "\"Sad\" is not one of Calm, WideAwake"},
        {R"(<Probe other="#Nobody"/>)", "there is no object \"Nobody\""},
        {R"(<Probe other="#A"/><Object name="A"/>)", "\"#A\" is not a Probe"},
        {R"(<Probe object="#A"/><Object name="A"/><Object name="A"/>)", "several objects"},
        {R"(<Probe object="Missing"/>)", "object: templates/Missing.xml: no such asset"},
        {R"(<Object template="Frame" size="1 2 3"/>)", "\"1 2 3\" is not one number or 2"},
        {R"(<Object template="Frame" title="x"/>)", "unknown attribute \"title\""},
        {R"(<Object template="Broken"/>)", "\"Broken\" refers to itself"},
        {R"(<Object template="../../../etc/passwd"/>)", "templates/../../../etc/passwd.xml: lies outside"},
    };
    for (const auto& [line, cause] : cases) {
        WriteAsset("templates/Broken.xml", "<Object name=\"Root\">\n" + line + "</Object>");
        EXPECT_THAT([] { Templates::Load("Broken"); },
                    ThrowsMessage<AssetError>(HasSubstr("templates/Broken.xml:2: " + cause)));
    }
}

TEST_F(TemplatesTest, KeyedLoadsAreSharedAndACachedOneEndsAtOnce) {
    WriteAsset("data/Lunch.xml", R"(<Menu dishes="green salad, soup" waiter="Frame"/>)");
    WriteAsset("data/Dinner.xml", R"(<Menu dishes="stew"/>)");

    const auto first = AssetReference("Lunch").LoadAsync<Ref<Menu>>();
    const auto incomplete = AssetReference("Dinner").LoadAsync<Ref<Menu>>();
    // Even a quick load is not finished when the call returns; it takes a frame.
    EXPECT_FALSE(first.IsDone());
    RunFrames(1);
    EXPECT_THAT(first.Result()->dishes, ElementsAre("green salad", "soup"));
    EXPECT_EQ(first.Result()->waiter->number, 5);
    // Lunch is loaded by now, so a second request has its result without a frame, and it is the
    // same object rather than a second reading.
    EXPECT_EQ(AssetReference("Lunch").LoadAsync<Ref<Menu>>().Result(), first.Result());
    EXPECT_FALSE(incomplete.Succeeded());
    EXPECT_THAT(incomplete.ErrorText(), HasSubstr("data/Dinner.xml:1: Menu lacks waiter"));
}

}  // namespace
}  // namespace Velquor
