/*
 * Checks the timing of a popup's two halves, Background and Foreground, as it opens and closes, by
 * sampling their alpha at chosen moments. The canvas is switched off only when closing has
 * finished, and reopening has to cancel that.
 */
#include "ui/common/popups/PopupUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class PopupUITest : public AppTest {
protected:
    float AlphaOf(std::string_view half) const { return popup->Self()->FindChild(half)->Find<CanvasGroup>()->Alpha(); }
    bool IsCanvasOn() const { return popup->Find<Canvas>()->IsEnabled(); }

    Ref<PopupUI> popup = Show("ui/PopupShell")->Find<PopupUI>();
};

TEST_F(PopupUITest, ThePanelFollowsTheBackgroundInAndLeadsItOut) {
    popup->Show();
    RunFor(0.1);
    // Two thirds after 0.1 s fits a linear fade of 0.15 s. The foreground hasn't started by then.
    EXPECT_NEAR(AlphaOf("Background"), 2 / 3.f, 0.01);
    EXPECT_NEAR(AlphaOf("Foreground"), 0, 0.01);
    RunFor(0.3);
    EXPECT_EQ(popup->Self()->FindChild("Foreground")->AnchoredY(), 0);

    popup->Hide();
    RunFor(0.15);
    EXPECT_NEAR(AlphaOf("Background"), 1, 0.01);
    EXPECT_EQ(AlphaOf("Foreground"), 0);
    EXPECT_TRUE(IsCanvasOn());
    // The foreground is gone at 0.15 s and the background needs until 0.2 s, so the canvas must
    // stay on in between.
    RunFor(0.05);
    EXPECT_FALSE(IsCanvasOn());
}

TEST_F(PopupUITest, ReopenedWhileClosingItStaysOpenAndOnlyReportsABackgroundTap) {
    int taps = 0;
    Listen(popup->OnBackgroundClicked, [&] { ++taps; });
    popup->Show();
    RunFor(1);
    popup->Hide();
    RunFor(0.1);
    // Reopened 0.1 s into closing. If the pending end of Hide survived, it would still switch the
    // canvas off.
    popup->Show();
    RunFor(1);

    hand.Tap("Background");
    RunFor(1);
    EXPECT_EQ(taps, 1);
    // A tap on the background only raises the event; closing is left to the listener.
    EXPECT_TRUE(IsCanvasOn());
    EXPECT_EQ(AlphaOf("Foreground"), 1);
}

}  // namespace
}  // namespace Velquor
