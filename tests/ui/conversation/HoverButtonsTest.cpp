/*
 * Builds a card with two buttons from inline XML, moves the pointer on and off it, and reads after
 * each move which buttons are interactable. A hint tied to one button is shown and hidden along
 * the way, so hover and hint are checked apart and together.
 */
#include "onboarding/tutorial/hints/ConversationButtonHighlightHint.h"
#include "ui/common/KitTest.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/buttons/ConversationButtonUI.h"

namespace Velquor {
namespace {

class HoverButtonsTest : public KitTest {
protected:
    HoverButtonsTest() { StartManagers(); }
};

// The line's buttons answer only while the pointer is over its card, unless a hint holds one of them out.
TEST_F(HoverButtonsTest, ButtonsWakeOverTheirCardAndAHintKeepsOneAwakeUntilItEnds) {
    const Ref<Object> card = ShowXml(R"(<Object name="Card" size="500 200" pos="0 200"><Image/><HoverEventHandler/>
        <SetInteractableButtonUIOnHover targetButtonUIs="#Read #Translate"/>
        <Object name="Read" size="100 100" pos="-100 0"><Image/><ButtonUI/><ConversationButtonUI/></Object>
        <Object name="Translate" size="100 100" pos="100 0"><Image/><ButtonUI/><ConversationButtonUI/></Object>
        <Object name="Hint"><ConversationButtonHighlightHint conversationButtonUI="#Translate"/></Object></Object>)");
    ShowXml(R"(<Object name="Elsewhere" size="100 100" pos="0 -300"><Image/></Object>)");
    // Read comes first in the pair, Translate second.
    const auto awake = [&] {
        return std::pair(card->FindChild("Read")->Find<ButtonUI>()->IsInteractable(),
                         card->FindChild("Translate")->Find<ButtonUI>()->IsInteractable());
    };
    const Ref<ConversationButtonHighlightHint> hint = card->FindDeep("Hint")->Find<ConversationButtonHighlightHint>();
    hand.Hover("Elsewhere");
    RunFrames(2);
    EXPECT_EQ(awake(), std::pair(false, false));
    hand.Hover("Card");
    RunFrames(1);
    EXPECT_EQ(awake(), std::pair(true, true));

    hint->Show();
    hand.Hover("Elsewhere");
    RunFrames(1);
    EXPECT_EQ(awake(), std::pair(false, true));
    hint->Hide();
    // No frame runs between the hiding and this check, so the button has to fall asleep at once.
    EXPECT_EQ(awake(), std::pair(false, false));

    hint->Show();
    hand.Hover("Card");
    RunFrames(1);
    hint->Hide();
    // The second call finds the hint hidden already. Neither call may put Translate to sleep,
    // because the pointer still rests on the card.
    hint->Hide();
    EXPECT_EQ(awake(), std::pair(true, true));
}

}  // namespace
}  // namespace Velquor
