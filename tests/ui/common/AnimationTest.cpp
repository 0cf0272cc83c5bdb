/*
 * Drives the shared animation components through simulated time and checks the state they reach.
 * Each test puts a small object on the screen, starts an effect, advances the clock with RunFor
 * and then reads positions, scales, alphas or letter colours. The checks fall at two kinds of
 * moment: midway through an effect, to catch its course, and after its end, to catch steps that
 * linger. Instant variants are checked without advancing time.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/KitTest.h"
#include "ui/common/animation/FlyInUI.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/animation/LoadingSpinner.h"
#include "ui/common/animation/PulsatingEffect.h"
#include "ui/common/animation/TextAnimationHelper.h"

namespace Velquor {
namespace {

class KitAnimationTest : public KitTest {};

TEST_F(KitAnimationTest, LoadingContentCrossFadesAndAReversalLeavesNoStaleStep) {
    const Ref<Object> area = Show("ui/LoadingContent");
    const Ref<LoadingContentUI> loading = area->Find<LoadingContentUI>();
    const Ref<Object> content = area->FindChild("Loaded");
    const Ref<Object> spinner = area->FindChild("Loading");
    EXPECT_FALSE(content->IsActive());

    loading->SetLoading(false);
    RunFor(0.1);
    // Two thirds after 0.1 s is what a linear fade of 0.15 s gives, so the reversal below arrives
    // while the fade is still under way.
    EXPECT_NEAR(content->Find<CanvasGroup>()->Alpha(), 2 / 3.f, 0.01);
    loading->SetLoading(true);
    // A full second leaves room for a leftover step of the reversed fade to run; if one did, the
    // content would end up active again.
    RunFor(1);
    EXPECT_TRUE(spinner->IsActive());
    EXPECT_FALSE(content->IsActive());

    loading->SetLoadingInstant(false);
    EXPECT_FALSE(spinner->IsActive());
    EXPECT_EQ(content->Find<CanvasGroup>()->Alpha(), 1);
}

TEST_F(KitAnimationTest, APanelFliesOutOfAPointAndBackIntoIt) {
    const Ref<Object> panel = ShowXml(R"(<Object name="Sample" size="300 200"><Canvas enabled="false"/><CanvasGroup/>
        <FlyInUI canvas="." positionRefCanvas="." alphaGroup="." rectTransform="."/></Object>)");
    const Ref<FlyInUI> fly = panel->Find<FlyInUI>();
    const Vec2 rest = panel->Position();
    const Vec2 origin(50, 80);

    fly->AnimateIn(origin);
    EXPECT_LT(glm::distance(Vec2(panel->Position()), origin), 0.01f);
    EXPECT_EQ(panel->LocalScale().x, 0);
    RunFor(0.3);
    EXPECT_EQ(Vec2(panel->Position()), rest);

    fly->AnimateOut();
    RunFor(0.2);
    // AnimateOut takes no point: the panel has to return to the origin that AnimateIn was given.
    EXPECT_LT(glm::distance(Vec2(panel->Position()), origin), 0.01f);
    EXPECT_FALSE(panel->Find<Canvas>()->IsEnabled());

    fly->ShowInstant();
    EXPECT_EQ(panel->LocalScale().x, 1);
}

TEST_F(KitAnimationTest, APulseRepeatsUntilItIsStopped) {
    const Ref<Object> dot = ShowXml(R"(<Object name="Sample"><PulsatingEffect/></Object>)");
    RunFor(1.5);
    EXPECT_NEAR(dot->LocalScale().x, 1.2, 0.01);
    dot->Find<PulsatingEffect>()->StopPulsating();
    RunFor(0.3);
    // The scale is still 1.2 after the stop, so stopping holds the size reached and does not reset
    // it to 1.
    EXPECT_NEAR(dot->LocalScale().x, 1.2, 0.01);
}

TEST_F(KitAnimationTest, ASpinnerTurnsClockwiseFromItsAuthoredAngle) {
    const Ref<Object> spinner = ShowXml(R"(<Object name="Sample" rotation="0 0 30"><LoadingSpinner/></Object>)");
    RunFor(0.1);
    // Adding 720 keeps the value positive before fmod. A spinner that went from 30 to 350 degrees
    // gives 30 - 350 + 720 = 400, which is 40 degrees clockwise.
    const float turned = std::fmod(30 - spinner->LocalEulerAngles().z + 720, 360);
    EXPECT_NEAR(turned, 40, 8);
}

TEST_F(KitAnimationTest, AHighlightMovesFromWordToWord) {
    const Ref<TextField> text =
        ShowXml(R"(<Object name="Sample" size="600 80"><TextField text="Hello world"/></Object>)")->Find<TextField>();
    TextAnimationHelper helper(text, Color::Black(), Color::White());
    helper.AnimateText(true, 1.12f);
    RunFor(0.2);
    EXPECT_EQ(text->EffectOf(0).scale, 1.12f);
    // Index 5 is the space after "Hello", the first character outside the highlighted word.
    EXPECT_EQ(text->EffectOf(5).scale, 1);

    // Index 6 is the "w" of "world", and 99 runs past the eleven characters, so the range has to
    // be cut at the end of the text.
    helper.AnimateTextPartially(6, 99, true, 1.12f);
    RunFor(0.2);
    EXPECT_EQ(text->ColorOf(4), Color::Black());
    EXPECT_EQ(text->ColorOf(10), Color::White());

    helper.Dispose();
    text->SetText("");
    helper.AnimateText(true, 1.12f);
    EXPECT_FALSE(helper.IsInitialized());
}

}  // namespace
}  // namespace Velquor
