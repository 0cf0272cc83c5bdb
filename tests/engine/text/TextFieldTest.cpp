/*
 * Draws text on a real screen and compares what the field reports about its layout with the pixels
 * that appear. Most tests load a scene with one field through Show, change the field, and then
 * measure dark or red pixels in a new screenshot. Others use layout data alone, such as line
 * counts, font faces and tap positions. Several also watch counters for shaping and atlas memory,
 * to see that work is neither repeated nor kept too long.
 */
#include "engine/text/TextField.h"

#include "engine/device/Device.h"
#include "engine/device/Presenter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Icon.h"
#include "engine/text/TextAnimator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Velquor {
namespace {

constexpr Color RED{1, 0, 0};

/// The pixels of the screen that are clearly of one kind, and the box around them, y up.
struct Ink {
    int count = 0;
    // Means nothing while count is 0.
    Rect box;
};

// Looks at every pixel of a fresh screenshot, so each call sees the state of the screen at that
// moment.
Ink FindInk(const std::function<bool(Pixel)>& matches) {
    const Bitmap picture = Presenter::Screenshot();
    Ink ink;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!matches(picture.At(x, y))) continue;
            // Bitmap rows count down from the top while screen positions count up from the bottom:
            // on a screen 1280 high, row 0 becomes y 1279.
            const Rect pixel{{x, picture.Height() - 1 - y}, {1, 1}};
            // The first match replaces the box instead of joining it, so that the initial
            // rectangle never widens the result.
            ink.box = ink.count++ == 0 ? pixel : ink.box.Union(pixel);
        }
    }
    return ink;
}

// Pure red fails the test on the red channel, so dark and red ink can be measured apart in one
// picture.
Ink DarkInk() {
    return FindInk([](Pixel pixel) { return pixel.r < 128 && pixel.g < 128; });
}

Ink RedInk() {
    return FindInk([](Pixel pixel) { return pixel.r > 200 && pixel.g < 100; });
}

class TextFieldTest : public EngineTest {
protected:
    /// One field of 400 by 100 units in the middle of a white screen.
    Ref<TextField> Show(std::string_view attributes, ScreenSize screen = {720, 1280}) {
        Device::SetScreenSize(screen);
        // Each call gets its own scene name, Text1 and then Text2, so a test can show several
        // fields without reusing an asset path.
        const std::string name = fmt::format("Text{}", ++_scenes);
        WriteAsset(fmt::format("scenes/{}.xml", name), fmt::format(R"(
            <Scene><Object name="Canvas"><Canvas/><Image/>
              <Object name="Text" size="400 100"><TextField {}/></Object>
            </Object></Scene>)",
                                                                   attributes));
        Scenes::LoadNow(name);
        RunFrames();
        return Scenes::Find<TextField>();
    }

private:
    int _scenes = 0;
};

TEST_F(TextFieldTest, StartFollowsTheDirectionWhileLeftAndRightDoNot) {
    const struct {
        const char* attributes;
        bool interfaceRightToLeft;
        bool isOnTheRight;
    } CASES[] = {
        {R"(text="Hi")", false, false},
        {R"(text="Hi")", true, true},
        {R"(text="שלום")", false, true},
        {R"(text="Hi" rightToLeft="false")", true, false},
        {R"(text="Hi" align="end")", true, false},
        {R"(text="שלום" align="left top" rightToLeft="true")", true, false},
        {R"(text="Hi" align="right")", true, true},
    };
    for (const auto& [attributes, interfaceRightToLeft, isOnTheRight] : CASES) {
        const Ref<TextField> field = Show(attributes);
        // Forces a finished layout before the interface direction changes, so the bounds below are
        // right only if that change makes the field lay out again.
        field->Info();
        Layout::SetRightToLeft(interfaceRightToLeft);
        const Rect bounds = field->TextBounds();
        // The field is 400 wide around its own origin, so text that touches an edge ends at 200 on
        // the right or -200 on the left.
        EXPECT_NEAR(isOnTheRight ? bounds.Max().x : -bounds.min.x, 200, 0.01f) << attributes;
    }
}

TEST_F(TextFieldTest, ShrinksBeforeItCutsAndKeepsItsText) {
    const Ref<TextField> field = Show(R"(size="40" minSize="20" maxLines="1" text="Short")");
    EXPECT_EQ(field->Info().FontSize(), 40);

    field->SetText("Somewhat longer than the line");
    // Strictly between both limits: the text fits by shrinking alone and nothing has to be cut.
    EXPECT_THAT(field->Info().FontSize(), testing::AllOf(testing::Lt(40), testing::Gt(20)));
    EXPECT_TRUE(field->Info().Characters().back().isVisible);

    const std::string tooLong = "Very much longer than the line could ever be at any size";
    field->SetText(tooLong);
    EXPECT_EQ(field->Info().FontSize(), 20);
    // At the smallest size the rest is hidden, but its characters keep their records and Text()
    // still returns the whole string.
    EXPECT_FALSE(field->Info().Characters().back().isVisible);
    EXPECT_EQ(field->LineCount(), 1);
    EXPECT_EQ(field->Text(), tooLong);
}

TEST_F(TextFieldTest, RewrapsWithItsRectangleAndShowsTagsOnlyWhenMarkupIsOff) {
    const Ref<TextField> field = Show(R"(text="&lt;b>one&lt;/b> two three")");
    // With markup off the seven characters of the two tags count as text, 7 + 13 = 20.
    EXPECT_EQ(field->CharacterCount(), 20);
    field->SetMarkup(true);
    EXPECT_EQ(field->CharacterCount(), 13);

    const float oneLine = field->PreferredHeight();
    // The width goes down, up and down again, so a layout kept from an earlier width would give
    // the wrong number of lines.
    for (const auto& [width, lines] : {std::pair(80, 3), {400, 1}, {140, 2}, {80, 3}}) {
        field->Self()->SetWidth(width);
        EXPECT_EQ(field->LineCount(), lines);
        EXPECT_NEAR(field->PreferredHeight(), oneLine * lines, 0.01f);
    }
}

TEST_F(TextFieldTest, IsDrawnWhereItsTableSaysWithSharpEdgesAtAnyScreenSize) {
    for (const ScreenSize screen : {ScreenSize{540, 960}, {1080, 1920}}) {
        const Ref<TextField> field = Show(R"(text="HHH" size="60" weight="700" color="#000000")", screen);
        const Rect bounds = field->TextBounds();
        const Rect ink = DarkInk().box;
        // The canvas is 720 units wide, so a unit is 0.75 pixels on the first screen and 1.5 on
        // the second.
        const float scale = screen.width / 720.f;
        EXPECT_NEAR(ink.Center().x, UiSpace::LocalToScreen(*field->Self(), bounds.Center()).x, 1);
        // An H stands on the baseline, so the lowest ink must lie there.
        EXPECT_NEAR(ink.min.y, UiSpace::LocalToScreen(*field->Self(), {0, field->Info().Lines()[0].baseline}).y, 0.5f);
        // The bounds include the blank space beside the letters, hence the wider tolerance.
        EXPECT_NEAR(ink.size.x, bounds.size.x * scale, 10 * scale);

        // Across the six stems, each edge takes at most one pixel.
        const Bitmap picture = Presenter::Screenshot();
        int grey = 0;
        for (int x = 0; x < picture.Width(); ++x) {
            // Reads the row three pixels above the lowest ink, where three H show only their stems
            // and no crossbar. Six stems have twelve edges, which gives the limit below.
            const int shade = picture.At(x, picture.Height() - 4 - static_cast<int>(ink.min.y)).r;
            grey += shade > 2 && shade < 253;
        }
        EXPECT_LE(grey, 12);
    }
}

TEST_F(TextFieldTest, EmojiKeepTheirOwnColoursAndDigitsBesideArabicAreNotEmoji) {
    const Ref<TextField> field = Show(R"(text="❤️" size="60" color="#000000")");
    // The field colour is black, so red pixels can only come from the emoji's own colours.
    EXPECT_GT(RedInk().count, 1000);

    field->SetText("7");
    const float latinWidth = field->PreferredWidth();
    field->SetText("لدي 7");
    const CharacterInfo digit = field->Info().Characters().back();
    // A digit can also begin an emoji sequence. If the one beside Arabic came from an emoji font,
    // its width would differ from the digit set alone.
    EXPECT_NEAR(digit.right - digit.left, latinWidth, 0.1f);
}

TEST_F(TextFieldTest, RevealsAndAnimatesCharactersWithoutShapingAgain) {
    const Ref<TextField> field = Show(R"(text="HH H" size="60" color="#000000")");
    const int whole = DarkInk().count;
    // Taken after the first drawing. Limits and effects may move or hide finished glyphs but must
    // not raise this count.
    const uint64_t shaped = Shaper::ShapeCount();

    field->SetMaxVisibleCharacters(1);
    // The three H carry equal ink and the space has none, so one visible character leaves a third.
    EXPECT_NEAR(DarkInk().count, whole / 3, whole / 20);
    field->SetMaxVisibleCharacters(TextField::NO_LIMIT);

    std::optional<TextAnimator> animator(field);
    // Index 2 is the space, which has no ink to animate.
    EXPECT_FALSE(animator->IsVisible(2));
    animator->AnimateColor(3, RED, 0.1f);
    animator->AnimateScale(3, 2, 0.1f);
    animator->AnimateOffset(3, {0, 200}, 0.1f);
    RunFor(0.2);
    // The last H is now the only red one, so the dark box still shows the normal height and
    // position to compare with.
    EXPECT_NEAR(RedInk().box.size.y, 2 * DarkInk().box.size.y, 4);
    EXPECT_NEAR(RedInk().box.Center().y, DarkInk().box.Center().y + 200, 3);
    EXPECT_EQ(Shaper::ShapeCount(), shaped);

    // Index 3 is an H in the new text too, and its effect must outlast the change of text.
    field->SetText("HH HH");
    EXPECT_GT(RedInk().count, 0);
    animator->AnimateAlpha(0, 0, 1);
    // The fade of character 0 has barely begun. Destroying the animator must end it and take back
    // all effects, so a second later the red is gone and the alpha is 1.
    animator.reset();
    RunFor(1);
    EXPECT_EQ(RedInk().count, 0);
    EXPECT_EQ(field->ColorOf(0).a, 1);
}

TEST_F(TextFieldTest, ShowsTheFirstLinesOrOnePageAtATime) {
    const Ref<TextField> field = Show(R"(size="40" color="#000000")");
    field->SetText("HH\nH\nHHHH");
    const Ink all = DarkInk();
    // The lines hold 2, 1 and 4 equal letters, so each letter stands for a seventh of all ink.
    const auto share = [&](int letters) { return all.count * letters / 7; };

    field->SetMaxVisibleLines(1);
    EXPECT_NEAR(DarkInk().count, share(2), all.count / 20);
    field->SetMaxVisibleLines(TextField::NO_LIMIT);

    // A page of this field has room for one line.
    field->SetOverflow(TextOverflow::Page);
    const Ink first = DarkInk();
    EXPECT_NEAR(first.count, share(2), all.count / 20);
    // Pages to display count from 1, so 3 is the line of four letters, whereas pageNumber in the
    // character records starts at 0.
    field->SetPageToDisplay(3);
    const Ink last = DarkInk();
    EXPECT_NEAR(last.count, share(4), all.count / 20);
    // Each page starts at the same top edge; without that the third line would appear two lines
    // lower.
    EXPECT_NEAR(last.box.Max().y, first.box.Max().y, 1);
}

TEST_F(TextFieldTest, AnEffectOnTheFirstCharacterMovesItsWholeCluster) {
    // Each is one cluster of several glyphs; in the first the vowel sign is drawn before the consonant.
    for (const char* text : {"कि", "ที่"}) {
        const Ref<TextField> field = Show(fmt::format(R"(text="{}" size="60" color="#000000")", text));
        // A single glyph would move as a whole anyway and prove nothing.
        ASSERT_GT(field->Info().Glyphs().size(), 1u) << text;
        const Rect still = DarkInk().box;
        TextAnimator animator(field);
        animator.AnimateOffset(0, {0, 200}, 0.1f);
        RunFor(0.2);
        const Rect moved = DarkInk().box;
        EXPECT_NEAR(moved.Center().y, still.Center().y + 200, 2) << text;
        // A glyph left behind would stretch the box by about the 200 units of the offset.
        EXPECT_NEAR(moved.size.y, still.size.y, 2) << text;
        EXPECT_NEAR(moved.size.x, still.size.x, 2) << text;
    }
}

TEST_F(TextFieldTest, ATapFindsEveryWordOfTheSampler) {
    Scenes::LoadNow("TextSampler");
    RunFrames();
    for (const Ref<TextField>& field : Scenes::FindObject("Scripts")->FindAllInChildren<TextField>()) {
        const std::vector<WordInfo> words = field->Info().Words();
        EXPECT_GE(words.size(), 3u) << field->Text();
        for (size_t index = 0; index < words.size(); ++index) {
            const CharacterInfo first = field->Info().Characters()[words[index].firstCharacterIndex];
            // Aims at the middle of the word's first character, turned from field units into the
            // screen position a tap would have.
            const Vec2 point = UiSpace::LocalToScreen(*field->Self(), (first.BottomLeft() + first.TopRight()) / 2.f);
            EXPECT_EQ(field->WordAt(point), static_cast<int>(index)) << field->Text();
        }
    }
    const Vec2 link = Hand(*this).Reach(ScreenTarget::Text("link"));
    EXPECT_EQ(Scenes::FindObject("Markup")->Find<TextField>()->LinkAt(link), 0);
}

TEST_F(TextFieldTest, KeepsDrawingAfterTheAtlasRunsFullOrTheScreenVanishes) {
    const Ref<TextField> field = Show(R"(text="H" color="#000000")");
    const int before = DarkInk().count;
    const GlyphId glyph = field->Info().Glyphs()[0].id;
    int size = 1200;
    // Asks for one size after another until an empty area comes back, the sign that the atlas has
    // no room left.
    while (GlyphAtlas::Exact().Get(glyph, ++size, 0).area.width > 0) {
    }
    field->SetText("HH");
    RunFrames();
    EXPECT_NEAR(DarkInk().count, 2 * before, before / 2);

    // An enormous font on a screen of one pixel must neither hang nor fail.
    Show(R"(text="H" size="1e9")", {1, 1});
    EXPECT_EQ(Presenter::Screenshot().Width(), 1);
}

TEST_F(TextFieldTest, ANewSceneGivesBackTheAtlasThatGrewForTheOneBeforeAndItsTextStillDraws) {
    const Ref<TextField> field = Show(R"(text="H" color="#000000")");
    const int before = DarkInk().count;
    const size_t first = GlyphAtlas::HeldBytes();
    const GlyphId glyph = field->Info().Glyphs()[0].id;
    // Each new size adds another picture of the glyph, until the atlas holds four times its first
    // memory.
    for (int size = 2000; GlyphAtlas::HeldBytes() < 4 * first; size += 40) GlyphAtlas::Exact().Get(glyph, size, 0);
    RunFrames();
    EXPECT_GE(GlyphAtlas::HeldBytes(), 4 * first) << "kept while the scene lasts";

    Show(R"(text="H" color="#000000")");
    // An exact match: all growth is given back, and the glyph of the new scene takes what the
    // first one took.
    EXPECT_EQ(GlyphAtlas::HeldBytes(), first);
    EXPECT_EQ(DarkInk().count, before);
}

TEST_F(TextFieldTest, IconsAreFoundByNameAndArrowsTurnWithTheInterface) {
    const Ref<Icon> icon = Show("")->Self()->Add<Icon>();
    icon->SetGlyph("arrow_back_ios");
    // The middle of the screen is at 360, so the ink must cross it, with ten pixels to spare on
    // either side.
    EXPECT_LT(DarkInk().box.Center().x, 350);
    Layout::SetRightToLeft(true);
    EXPECT_GT(DarkInk().box.Center().x, 370);

    ExpectError("Missing icon \"arrow_sideways\"");
    icon->SetGlyph("arrow_sideways");
    // An unknown name also clears the arrow shown before, and does not leave it standing.
    EXPECT_EQ(DarkInk().count, 0);
}

TEST_F(TextFieldTest, TheFontAndItsFallbacksChooseBetweenFaces) {
    // Chinese and Japanese share this code point but draw it differently, so only the chosen face
    // tells which font won.
    const Ref<TextField> field = Show(R"(text="直")");
    const auto face = [&] { return field->Info().Glyphs()[0].id.face; };
    const uint32_t lastResort = face();
    Font::Default()->SetFallbacks({DataAsset::Load<Font>("fonts/Chinese")});
    EXPECT_NE(face(), lastResort);
    field->SetFont(DataAsset::Load<Font>("fonts/Japanese"));
    // The field's own font comes before the fallbacks just given to the default font.
    EXPECT_EQ(face(), lastResort);

    // One font must answer for all these scripts, though no single face needs to hold them.
    for (const char32_t character : std::u32string_view(U"aệЖλعשहก中あ한😀")) {
        EXPECT_TRUE(field->GetFont()->HasCharacter(character)) << static_cast<int>(character);
    }
    EXPECT_FALSE(field->GetFont()->HasCharacter(U'\U0004FFF0'));
}

}  // namespace
}  // namespace Velquor
