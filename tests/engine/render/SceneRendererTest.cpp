/*
 * Builds small scenes from flat cards, lamps and cameras, draws them into a square picture and
 * checks the colour at chosen points in space. Seen does the projection from a point to a pixel
 * and relies on a camera at the origin with a 90 degree view, which the fixture adds before each
 * test. A check that passes no picture draws a new one, so changes made in between show up, while
 * checks that share a Bitmap look at the same frame. After each test the graphics driver is asked
 * for errors, so a draw that looks right can still fail.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/device/Device.h"
#include "engine/device/Presenter.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/mesh/MeshMerging.h"

namespace Velquor {
namespace {

constexpr int SIDE = 200;
constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

class SceneRendererTest : public RenderFixture {
protected:
    void TearDown() override {
        // Asked before the base class tears down, so that an error raised by the test's own draws
        // is what gets reported.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        RenderFixture::TearDown();
    }

    static Bitmap Picture() { return SceneRenderer::Capture(SIDE, SIDE); }

    /// The colour, 0..1, where the camera at the origin sees a point.
    static Vec3 Seen(Vec3 point, const Bitmap& picture = Picture()) {
        // The y axis is negated because picture rows run downwards. In a picture 200 wide, the
        // point (1, 1, 3) lands at x = (0.5 + 0.5 / 3) * 200 = 133 and y = 66. The width scales
        // both axes, so the picture has to be square.
        const Vec2 pixel = (0.5f + 0.5f * Vec2(point.x, -point.y) / point.z) * static_cast<float>(picture.Width());
        const Pixel& color = picture.At(pixel.x, pixel.y);
        return Vec3(color.r, color.g, color.b) / 255.0f;
    }

    // Compares red, green and blue and drops alpha. The tolerance is a distance of 0.03, about 8
    // steps of 255, which leaves room for rounding.
    static auto Shows(Color color) { return IsNear(color.ToVec4(), 0.03f); }

    static Ref<MeshRenderer> AddCard(Vec3 position, Color color, Ref<Object> parent = {}) {
        const auto card = AddShape("Quad", position, parent);
        card->SetMaterial(Unlit(color));
        return card;
    }

    static int64_t DrawCalls() {
        // The counter keeps running across pictures, so the cost of one picture is the difference
        // around it.
        const int64_t before = Gl::DrawCallCount();
        Picture();
        return Gl::DrawCallCount() - before;
    }

    Ref<Camera> _camera = AddCamera();
};

TEST_F(SceneRendererTest, DrawsFrontsInTheirColourAndBlendsFromTheBack) {
    const Color teal = Color::FromHtml("#0B7A75");
    // Mirroring reverses the winding of the triangles, yet the card must still count as seen from
    // the front. The red card below is really turned around, so it must vanish.
    AddCard({1, 1, 3}, teal)->Self()->SetLocalScale({-1, 1, 1});
    AddCard({-1, 1, 3}, RED)->Self()->SetEulerAngles({0, 180, 0});
    // These three overlap in the middle and are added nearest first, so creation order cannot
    // produce the right result. From the back: red (1, 0, 0), plus blue gives (1, 0, 1), then half
    // green gives (0.5, 0.5, 0.5). Blending green before blue would give (0.5, 0.5, 1).
    AddCard({0, 0, 2}, GREEN.WithAlpha(0.5f))->SharedMaterial()->blend = BlendMode::Transparent;
    AddCard({0, 0, 3}, BLUE)->SharedMaterial()->blend = BlendMode::Additive;
    // The material is white; the property set on this renderer overrides its colour.
    AddCard({0, 0, 4}, Color::White())->Properties().SetColor("_Color", RED);
    const auto line = Object::Create("Line")->Add<LineRenderer>();
    line->SetMaterial(Unlit(GREEN));
    std::tie(line->from, line->to, line->width) = std::tuple(Vec3(-1, -1, 2), Vec3(1, -1, 2), 0.4f);

    const Bitmap picture = Picture();
    EXPECT_THAT(Seen({1, 1, 3}, picture), Shows(teal));
    EXPECT_THAT(Seen({-1, 1, 3}, picture), Shows(Color::Black()));
    EXPECT_THAT(Seen({0, 0, 2}, picture), Shows({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(Seen({0.9f, -1, 2}, picture), Shows(GREEN));
}

TEST_F(SceneRendererTest, TheForegroundCameraDrawsSharplyOverABlurredMainOne) {
    const int foreground = Layers::Index("Foreground");
    _camera->layers.bits &= ~LayerMask::Only(foreground).bits;
    const auto effects = _camera->Self()->Add<PostEffects>();
    effects->blurOn = true;
    effects->blurAmount = 0.8f;
    const auto front = AddCamera();
    // Drawn second, this camera clears depth but not colour. The main picture stays behind it, and
    // the green card at distance 4 still covers the red one at distance 1.
    std::tie(front->order, front->clear, front->layers) =
        std::tuple(1, Camera::Clear::Depth, LayerMask::Only(foreground));
    AddCard({0, 0, 1}, RED);
    AddCard({0, 0, 4}, GREEN)->Self()->SetLayer(foreground);
    // With a half-width of 0.5 at distance 0.5 this card would fill the whole view if a camera
    // drew it.
    AddCard({0, 0, 0.5f}, BLUE)->Self()->SetLayer(Layers::Index("Hidden"));

    const Bitmap picture = Picture();
    // The green edge lies at 0.5 / 4 = 0.125 of the half view, and these two points at 0.115 and
    // 0.14, a pixel or so to either side. Both showing pure colours means the edge is sharp.
    EXPECT_THAT(Seen({0.46f, 0, 4}, picture), Shows(GREEN));
    EXPECT_THAT(Seen({0.56f, 0, 4}, picture), Shows(RED));
    // Two pixels beyond the red card's edge at 0.5, where only the blur can have carried some red.
    EXPECT_THAT(Seen({0.52f, 0, 1}, picture).r, testing::AllOf(testing::Gt(0.1), testing::Lt(0.45)));
}

TEST_F(SceneRendererTest, AWorldCanvasHidesBehindNearerThingsAndAnOverlayCoversThem) {
    WriteAsset("scenes/Signs.xml", R"(<Scene>
      <Object name="Camera"><Camera fieldOfView="90"/></Object>
      <Object name="Sign" pos="0 0 4" size="400 400" scale="0.01"><Canvas mode="World"/><Image color="#00FF00"/></Object>
      <Object name="Screen"><Canvas/><Object name="Dot" size="40 40"><Image color="#0000FF"/></Object></Object>
    </Scene>)");
    // The screenshot takes the size of the screen, which must be square for Seen.
    Device::SetScreenSize({SIDE, SIDE});
    Scenes::LoadNow("Signs");
    AddCard({0, 0, 2}, RED);
    RunFrames();

    const Bitmap picture = Presenter::Screenshot();
    // The sign is 400 * 0.01 = 4 units wide at distance 4, so it reaches 0.5 of the half view, and
    // the red card at distance 2 reaches 0.25. This point, at 0.375, is past the card but still on
    // the sign.
    EXPECT_THAT(Seen({1.5f, 0, 4}, picture), Shows(GREEN));
    EXPECT_THAT(Seen({0.4f, 0, 2}, picture), Shows(RED));
    EXPECT_THAT(Seen({0, 0, 2}, picture), Shows(BLUE));
}

TEST_F(SceneRendererTest, EveryShaderOfTheSampleScenesDraws) {
    for (const char* scene : {"render/Day", "render/Night", "render/Rain", "render/Planet"}) {
        Scenes::LoadNow(scene);
        RunFrames();
        // A middle pixel that is clearly not black, for each scene; the driver's errors are
        // checked in TearDown.
        EXPECT_GT(glm::length(Seen({0, 0, 1})), 0.3f) << scene;
    }
}

TEST_F(SceneRendererTest, EachEffectNeedsItsSwitch) {
    AddCard({0, 0, 1}, RED);
    const auto effects = _camera->Self()->Add<PostEffects>();
    // Strong amounts are set while the switches are still off, so the black pixel below shows that
    // an amount alone does nothing.
    effects->blurAmount = effects->bloomAmount = effects->lensDistortion = 0.8f;
    effects->saturation = -1;
    const Vec3 justOutside(0.515f, 0, 1);
    EXPECT_THAT(Seen(justOutside), Shows(Color::Black()));

    // One switch at a time: each effect must by itself bring red to a point 1.5 pixels outside the
    // card.
    for (bool* isOn : {&effects->blurOn, &effects->bloomOn, &effects->distortionOn}) {
        *isOn = true;
        EXPECT_GT(Seen(justOutside).r, 0.15f);
        *isOn = false;
    }
    effects->imageFilteringOn = true;
    // Without saturation pure red turns into a grey of its own brightness, about 0.3.
    EXPECT_THAT(Seen({0, 0, 1}), Shows({0.3f, 0.3f, 0.3f}));
    // Disabling the component overrides the filter switch, which is still on.
    effects->SetEnabled(false);
    EXPECT_THAT(Seen({0, 0, 1}), Shows(RED));
}

TEST_F(SceneRendererTest, TheSunCastsShadowsAndALampLightsItsRange) {
    const auto sun = Object::Create("Sun")->Add<Light>();
    sun->kind = Light::Kind::Directional;
    sun->Self()->SetForward({0, -1, 0});
    AddShape("Plane", {0, -2, 0})->Self()->SetLocalScale(40);
    // At 9 / 4 of the half view the cube is far above the picture, but its shadow falls inside it:
    // a caster must not be skipped because the camera cannot see it.
    const auto aboveTheView = AddShape("Cube", {0, 9, 4});
    const Vec3 under(0, -2, 4);
    const Vec3 beside(3, -2, 4);
    const float shaded = Seen(under).r;
    EXPECT_LT(shaded, Seen(beside).r - 0.15f);
    aboveTheView->castShadows = false;
    EXPECT_THAT(Seen(under), IsNear(Seen(beside), 0.01f));

    sun->SetEnabled(false);
    const auto lamp = Object::Create("Lamp")->Add<Light>();
    lamp->range = 3;
    lamp->Self()->SetPosition(under + Axis::UP);
    EXPECT_GT(Seen(under).r, shaded + 0.1f);
    // The lamp is 1 above `under`, so `beside` is sqrt(9 + 1) = 3.16 away, just past the range of
    // 3. With the sun off it gets the same light as the earlier shadow.
    EXPECT_NEAR(Seen(beside).r, shaded, 0.01f);
}

// Shaders are compiled for a number of lights, with slots left empty: each lamp still lights its own spot, and only it.
TEST_F(SceneRendererTest, EveryLampLightsItsSpotHoweverManyThereAre) {
    AddShape("Plane", {0, -2, 0})->Self()->SetLocalScale(40);
    const Vec3 spot(0, -2, 4);
    const float unlit = Seen(spot).r;
    std::vector<Ref<Light>> lamps;
    for (const int count : {1, 2, 3, 5, 8}) {
        while (std::ssize(lamps) < count) {
            lamps.push_back(Object::Create("Lamp")->Add<Light>());
            lamps.back()->range = 1.5f;
            // The size already counts the new lamp, so x runs from -2.6 to 3.7 in steps of 0.9. At
            // z = 6 they are at least 2 away from `spot`, beyond their range of 1.5, so `spot`
            // must stay unlit.
            lamps.back()->Self()->SetPosition(Vec3(-3.5f + static_cast<float>(lamps.size()) * 0.9f, -1.5f, 6));
        }
        const Bitmap picture = Picture();
        for (const Ref<Light>& lamp : lamps) {
            EXPECT_GT(Seen(lamp->Self()->Position() - Axis::UP * 0.5f, picture).r, unlit + 0.05f) << count;
        }
        EXPECT_NEAR(Seen(spot, picture).r, unlit, 0.01f) << count;
    }
}

// While the view stands, the shadow of a static batch is drawn once and kept; what moves is drawn over it each frame.
TEST_F(SceneRendererTest, AKeptShadowFollowsWhatChangesAndLeavesNoTrace) {
    const auto sun = Object::Create("Sun")->Add<Light>();
    sun->kind = Light::Kind::Directional;
    sun->Self()->SetForward({0, -1, 0});
    AddShape("Plane", {0, -2, 0})->Self()->SetLocalScale(40);
    const Ref<Object> row = Object::Create("Row");
    const auto roof = AddShape("Cube", {-3, 9, 4}, row);
    // Only the roof is under `row`; the ball stays outside the batch and counts as something that
    // moves.
    BatchStaticMeshes(row);
    const auto ball = AddShape("Cube", {0, 9, 4});
    const Vec3 underRoof(-3, -2, 4);
    const Vec3 underBall(0, -2, 4);
    const Vec3 open(3, -2, 4);
    const float lit = Seen(open).r;
    // Several frames in a row, so that the roof's shadow is checked both when first drawn and when
    // reused.
    for (int frame = 0; frame < 3; ++frame) {
        const Bitmap picture = Picture();
        EXPECT_LT(Seen(underRoof, picture).r, lit - 0.15f) << frame;
        EXPECT_LT(Seen(underBall, picture).r, lit - 0.15f) << frame;
    }

    ball->Self()->SetPosition({3, 9, 4});
    Bitmap picture = Picture();
    // The ball's old shadow must be gone from here, while the roof's, which did not change, stays.
    EXPECT_NEAR(Seen(underBall, picture).r, lit, 0.01f);
    EXPECT_LT(Seen(open, picture).r, lit - 0.15f);
    EXPECT_LT(Seen(underRoof, picture).r, lit - 0.15f);

    roof->SetEnabled(false);
    picture = Picture();
    EXPECT_NEAR(Seen(underRoof, picture).r, lit, 0.01f);
    roof->SetEnabled(true);
    // One picture passes before the check, so the returned shadow must also last beyond the first
    // frame that has the roof again.
    Picture();
    EXPECT_LT(Seen(underRoof).r, lit - 0.15f);
}

TEST_F(SceneRendererTest, ABatchIsOneDrawYetItsMembersStayIndependent) {
    const Ref<Object> row = Object::Create("Row");
    const MaterialPtr white = Unlit(Color::White());
    std::vector<Ref<MeshRenderer>> cards;
    for (int x = -4; x <= 4; x += 2) cards.push_back(AddCard({x, 0, 6}, RED, row));
    for (const auto& card : cards) card->SetMaterial(white);
    cards[3]->Properties().SetColor("_Color", GREEN);
    cards[4]->Properties().SetColor("_Color", RED);
    cards[4]->Self()->SetLocalScale({-1, 1, 1});
    const int64_t unbatched = DrawCalls();
    BatchStaticMeshes(row);
    // Five cards in one draw save four, although one of them is mirrored and two have colours of
    // their own.
    EXPECT_EQ(DrawCalls(), unbatched - 4);

    // Changes made after the merge must still reach single members: hidden, given another
    // material, moved and recoloured. The fifth card is left alone and must keep its red and its
    // front.
    cards[0]->SetEnabled(false);
    cards[1]->SetMaterial(Unlit(GREEN));
    cards[2]->Self()->SetLocalY(3);
    cards[3]->Properties().SetColor("_Color", BLUE);
    const Bitmap picture = Picture();
    const std::pair<Vec2, Color> EXPECTED[] = {{{-4, 0}, Color::Black()}, {{-2, 0}, GREEN}, {{0, 0}, Color::Black()},
                                               {{0, 3}, Color::White()},  {{2, 0}, BLUE},   {{4, 0}, RED}};
    for (const auto& [place, color] : EXPECTED) EXPECT_THAT(Seen({place, 6}, picture), Shows(color)) << place.x;
}

TEST_F(SceneRendererTest, JointsAndBlendShapesMoveWhatIsDrawn) {
    MeshData data = Mesh::LoadAsset("Quad")->Data();
    // Every vertex follows joint 1 and the bind poses are identity, so the quad is drawn where Tip
    // stands, not where the Skin object is.
    data.skin.resize(4, {.joints = {1}});
    data.bindPoses = {Mat4(1), Mat4(1)};
    data.blendShapes = {{"Tall", {{0, {0, 2, 0}}, {1, {0, 2, 0}}}}};
    const auto skin = Object::Create("Skin")->Add<SkinnedMeshRenderer>();
    skin->mesh = Mesh::Create(data);
    skin->SetMaterial(Unlit(RED));
    skin->joints = {Object::Create("Root"), Object::Create("Tip")};
    skin->joints[1]->SetPosition({2, 0, 4});
    EXPECT_THAT(Seen({2, 0, 4}), Shows(RED));

    // The shape lifts the top edge by 2 at weight 100. From 0.5 it reaches 0.9 at weight 20, below
    // the point at y = 2, and 2.5 at weight 100, above it.
    for (const auto& [weight, color] : {std::pair(20, Color::Black()), std::pair(100, RED)}) {
        skin->SetBlendShapeWeight("Tall", weight);
        EXPECT_THAT(Seen({2, 2, 4}), Shows(color));
    }
}

TEST_F(SceneRendererTest, ABlendedTextureKeepsItsTopAndFadesIn) {
    Bitmap freckles(8, 8);
    // The first 32 of 64 pixels are the upper four rows. A blit that turned the picture upside
    // down would show yellow at the upper point.
    for (Pixel& pixel : freckles.Pixels().first(32)) pixel = {255, 0, 0, 255};
    Material blend("HeadBlend");
    blend.shader = Shader::DetailBlend;
    blend.SetTexture("_BaseTex", Texture::Create(Bitmap(8, 8, {255, 255, 0, 255})));
    blend.SetTexture("_DetailTex", Texture::Create(freckles));
    ASSERT_TRUE(SceneRenderer::IsSupported(Shader::Unlit));

    const MaterialPtr material = AddCard({0, 0, 1}, Color::White())->SharedMaterial();
    // The material gets a plain pointer and `blended` keeps ownership, so it must live until the
    // last picture is drawn.
    const std::unique_ptr<Texture> blended = blend.Blit();
    material->SetMainTexture(blended.get());
    EXPECT_THAT(Seen({0, 0.25f, 1}), Shows(RED));
    EXPECT_THAT(Seen({0, -0.25f, 1}), Shows({1, 1, 0}));
    material->SetFloat("_TextureFade", 0);
    EXPECT_THAT(Seen({0, 0.25f, 1}), Shows(Color::White()));
}

// A shader averages the samples where the context can read them; a blit does elsewhere, with the same picture.
TEST_F(SceneRendererTest, EdgesAreSmoothedAlikeWhetherAShaderOrABlitAveragesTheSamples) {
    std::vector<Bitmap> pictures;
    for (const bool pretends : {false, true}) {
        Gl::PretendNoMultisampledTextures(pretends);
        // The first pass ends with FrameLoop::Shutdown, so the second one sets up a camera and a
        // card of its own.
        const Ref<Camera> camera = pretends ? AddCamera() : _camera;
        AddCard({0, 0, 4}, Color::White())
            ->Self()
            ->SetLocalRotation(glm::angleAxis(glm::radians(30.0f), Axis::FORWARD));
        pictures.push_back(Picture());
        pictures.push_back(SceneRenderer::RenderPortrait(*camera, 64, 64));
        FrameLoop::Shutdown();
    }
    // The setting is global, so it is put back before the first assertion that could end the test
    // early.
    Gl::PretendNoMultisampledTextures(false);

    // Two equally jagged pictures would match as well, so grey edge pixels are required first.
    EXPECT_TRUE(
        std::ranges::any_of(pictures[0].Pixels(), [](const Pixel& pixel) { return pixel.r > 40 && pixel.r < 215; }));
    for (size_t index : {0, 1}) {
        const std::span<const Pixel> shaded = pictures[index].Pixels();
        // The pictures are stored as scene, portrait, scene, portrait, which puts the blitted twin
        // two places later.
        const std::span<const Pixel> blitted = pictures[index + 2].Pixels();
        ASSERT_EQ(shaded.size(), blitted.size());
        int worst = 0;
        for (size_t pixel = 0; pixel < shaded.size(); ++pixel)
            worst = std::max(worst, std::abs(shaded[pixel].r - blitted[pixel].r));
        EXPECT_LE(worst, 1) << index;
    }
}

TEST_F(SceneRendererTest, APortraitIsLitAtNightAndShowsOnlyItsLayersOverItsColour) {
    Object::Create("Night")->Add<Sky>()->ambientIntensity = 0;
    _camera->SetEnabled(false);
    _camera->layers = LayerMask::Only(Layers::Index("ForegroundCharacter"));
    _camera->backgroundColor = Color::FromHtml("#F2A93B");
    AddShape("Sphere", {0, 0.5f, 2})->Self()->SetLayer(Layers::Index("ForegroundCharacter"));
    // On another layer and nearest to the camera, this card would cover both points checked below
    // if it were drawn.
    AddCard({0, 0, 1}, BLUE);

    const Bitmap portrait = Bitmap::Decode(SceneRenderer::RenderPortrait(*_camera, 512, 512).EncodeJpeg(75));
    EXPECT_EQ(portrait.Height(), 512);
    // The background's blue is only 0x3B / 255 = 0.23, so this brightness cannot come from it.
    EXPECT_GT(Seen({0, 0.5f, 2}, portrait).b, 0.8f);
    EXPECT_THAT(Seen({0, -0.5f, 2}, portrait), Shows(_camera->backgroundColor));
}

}  // namespace
}  // namespace Velquor
