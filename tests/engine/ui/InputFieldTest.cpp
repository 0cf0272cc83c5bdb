/*
 * Drives a text field in the TextSampler scene through simulated taps, keys and typing, and checks
 * its text, its events and who else gets the keys. The fixture has already tapped the field when a
 * test body starts, so typing goes straight into it. Value changes collect in a shared list in the
 * order they are reported, which lets a test check both what was reported and what was not.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/device/Device.h"
#include "engine/input/BackStack.h"
#include "engine/input/InputActions.h"
#include "engine/text/TextCaret.h"
#include "engine/text/TextField.h"
#include "engine/ui/UiSpace.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Velquor {
namespace {

class InputFieldTest : public EngineTest {
protected:
    // The listener is attached before the tap, so the list misses nothing from the moment the
    // field takes focus.
    InputFieldTest() {
        Scenes::LoadNow("TextSampler");
        field = Scenes::Find<InputField>();
        Listen(field->OnValueChanged, [this](const std::string& text) { changes.push_back(text); });
        hand.Tap("Name");
    }

    // Holds the modifier down around the key and lets it go again, so the next plain tap is not
    // taken for a shortcut.
    void TapKeyWith(const std::string& modifier, const std::string& key) {
        hand.SetKey(modifier, true);
        hand.TapKey(key);
        hand.SetKey(modifier, false);
    }

    Hand hand{*this};
    Ref<InputField> field;
    // Each text that OnValueChanged reported, oldest first. SetTextWithoutNotify adds nothing
    // here.
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TakesTextOnlyBetweenAClickAndASubmitOrAPressElsewhere) {
    std::vector<std::string> submitted;
    Listen(field->OnSubmit, [&](const std::string& text) { submitted.push_back(text); });
    EXPECT_TRUE(Input::IsTextInputOn());
    // The line break turns into a space, and the tag appears as typed instead of making the text
    // bold.
    hand.Type("<b>A\nb");
    EXPECT_FALSE(ScreenTarget::Text("Your name").IsVisible());
    EXPECT_TRUE(ScreenTarget::Text("<b>A b").IsVisible());
    // Return submits and ends typing, so the x is lost.
    hand.TapKey("Return");
    hand.Type("x");

    hand.Tap("Name");
    // A press elsewhere ends typing too, but submits nothing: the y is lost and the list of
    // submissions keeps its single entry.
    hand.Tap("Continue");
    hand.Type("y");
    EXPECT_FALSE(Input::IsTextInputOn());
    EXPECT_THAT(changes, testing::ElementsAre("<b>A b"));
    EXPECT_EQ(submitted, changes);

    // Destroying a field that has focus must turn text input off as well, or it would stay on with
    // nobody to take the text.
    field->Activate();
    field->Self()->DestroyNow();
    EXPECT_FALSE(Input::IsTextInputOn());
}

TEST_F(InputFieldTest, TheKeyThatEndsTypingStartsNoAction) {
    int menusOpened = 0;
    Listen(DataAsset::Load<InputActions>()->FindAction("Default", "Open Menu")->OnPerformed, [&] { ++menusOpened; });
    // The first Escape is used up by leaving the field; only the second, with no focus left,
    // reaches the action.
    hand.TapKey("Escape");
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(menusOpened, 0);
    hand.TapKey("Escape");
    EXPECT_EQ(menusOpened, 1);
}

TEST_F(InputFieldTest, TheBackKeyClosesTheNewestLayerFirstAndStartsAnActionOnlyOverNone) {
    int menusOpened = 0;
    Listen(DataAsset::Load<InputActions>()->FindAction("Default", "Open Menu")->OnPerformed, [&] { ++menusOpened; });
    std::vector<std::string> closed;
    // Declared ahead of the callbacks, which capture them by reference and empty them. Assigning
    // an empty Entry takes the layer off the stack, here from inside its own callback.
    BackStack::Entry below;
    BackStack::Entry above;
    below = BackStack::Push([&] {
        closed.push_back("below");
        below = {};
    });
    above = BackStack::Push([&] {
        closed.push_back("above");
        above = {};
    });
    hand.TapKey("Escape");
    EXPECT_TRUE(closed.empty()) << "the key that ends typing closes nothing";
    // Both keys count as back: this one closes the upper layer and the Escape after it the lower.
    hand.TapKey("HeadsetMenu");
    hand.TapKey("Escape");
    EXPECT_EQ(closed, (std::vector<std::string>{"above", "below"}));
    EXPECT_EQ(menusOpened, 0);

    // One that must be answered stays, and keeps the key from what lies below.
    BackStack::Entry modal = BackStack::Push([&] { closed.push_back("modal"); });
    hand.TapKey("Escape");
    hand.TapKey("Escape");
    EXPECT_EQ(menusOpened, 0);
    modal = {};
    {
        // Leaving the scope removes the layer without calling it, so the next Escape finds the
        // stack empty and opens the menu.
        const BackStack::Entry gone = BackStack::Push([&] { closed.push_back("gone"); });
    }
    hand.TapKey("Escape");
    EXPECT_EQ(menusOpened, 1);
    EXPECT_EQ(closed, (std::vector<std::string>{"above", "below", "modal", "modal"}));
}

TEST_F(InputFieldTest, KeysMoveAndEraseByWholeCharacters) {
    // The first text ends in one visible emoji made of four code points, and the second starts
    // with an e and a separate accent; one key press must erase either as a whole. In the Hebrew
    // word, Right goes back one letter from the end, since the text runs leftwards.
    const struct {
        const char* text;
        std::vector<std::string> keys;
        const char* afterTypingBar;
    } CASES[] = {
        {"a👩🏽‍🦱", {"Backspace"}, "a|"},    {"e\u0301b", {"Home", "Delete"}, "|b"},
        {"a😀b", {"Left", "Left"}, "a|😀b"},          {"ab", {"Right", "Delete"}, "ab|"},
        {"ab", {"Home", "Left", "Backspace"}, "|ab"}, {"שלום", {"Right"}, "שלו|ם"},
    };
    for (const auto& [text, keys, afterTypingBar] : CASES) {
        // Setting the text also puts the caret at its end, so no case depends on where the last
        // one left it.
        field->SetText(text);
        for (const std::string& key : keys) hand.TapKey(key);
        // The bar typed at the caret makes its position visible in the text.
        hand.Type("|");
        EXPECT_EQ(field->Text(), afterTypingBar);
    }
}

TEST_F(InputFieldTest, TheLimitBindsTypingButNotCodeAndSplitsNoEmoji) {
    field->SetCharacterLimit(4);
    // The emoji counts for more than the one place left after abc, so it is dropped whole. Then
    // only the d of "de" fits, and the f changes nothing and reports nothing.
    hand.Type("abc😀");
    hand.Type("de");
    hand.Type("f");
    // Nine characters set by code pass the limit of 4 and are reported; the quiet variant changes
    // the text shown but not the list.
    field->SetText("from code");
    field->SetTextWithoutNotify("quietly");
    EXPECT_THAT(changes, testing::ElementsAre("abc", "abcd", "from code"));
    EXPECT_EQ(field->GetTextField()->Text(), "quietly");
}

TEST_F(InputFieldTest, SelectsWithThePointerAndUsesTheClipboard) {
    hand.Type("uno dos tres");
    // The drag starts inside "dos" and runs past the end of the text. Where in the word it starts
    // depends on the font, so only the tail of the cut is checked.
    hand.Drag(ScreenTarget::Text("dos"), {400, 0});
    TapKeyWith("LeftCtrl", "X");
    EXPECT_THAT(Device::Clipboard(), testing::EndsWith("s tres"));
    // Pasting restores the text with the caret at its end; Shift and Left then select the final s,
    // which the typed S replaces.
    TapKeyWith("LeftCtrl", "V");
    TapKeyWith("LeftShift", "Left");
    hand.Type("S");
    EXPECT_EQ(field->Text(), "uno dos treS");

    // Read-only still allows selecting: the cut only copies, and neither Backspace nor typing
    // alters the text.
    field->SetReadOnly(true);
    TapKeyWith("LeftCtrl", "A");
    TapKeyWith("LeftCtrl", "X");
    hand.TapKey("Backspace");
    hand.Type("x");
    EXPECT_EQ(Device::Clipboard(), "uno dos treS");
    EXPECT_EQ(field->Text(), "uno dos treS");
}

TEST_F(InputFieldTest, ACompositionShowsButIsNoTextUntilItIsConfirmed) {
    Input::Inject::Composition("とうきょう");
    // This Return belongs to the composition: it neither submits nor ends typing, since the
    // confirmed text below is still accepted.
    hand.TapKey("Return");
    EXPECT_TRUE(ScreenTarget::Text("とうきょう").IsVisible());
    EXPECT_EQ(field->Text(), "");
    hand.Type("東京");
    EXPECT_EQ(field->GetTextField()->Text(), "東京");
    EXPECT_THAT(changes, testing::ElementsAre("東京"));
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInView) {
    const Ref<Object> text = field->GetTextField()->Self();
    // The caret is a descendant of the sliding text, while the parent stays put as the window onto
    // it, so both are compared in screen coordinates.
    const auto caretIsInView = [&] {
        const Vec2 caret = UiSpace::LocalToScreen(*text, text->Find<TextCaret>()->CaretRect().Center());
        return UiSpace::ScreenRect(*text->Parent()).Contains(caret);
    };
    const float rest = text->AnchoredX();
    for (const std::string word : {"WWWWW ", "שלוםשלום "}) {
        field->SetText(word + word + word + word + word + word);
        RunFrames();
        // The distance is taken without its sign because the two scripts may slide in opposite
        // directions.
        EXPECT_GT(std::abs(text->AnchoredX() - rest), 50);
        EXPECT_TRUE(caretIsInView());
        hand.TapKey("Home");
        EXPECT_TRUE(caretIsInView());
        hand.TapKey("End");
    }
    // Losing focus returns the text to where it lay before, even though the caret was at the far
    // end.
    field->Deactivate();
    EXPECT_NEAR(text->AnchoredX(), rest, 0.01f);
}

}  // namespace
}  // namespace Velquor
