/*
 * Generates bodies from a character record and checks the parts, colours, blend shapes and
 * portraits that result. Tests change the record through looks and outfit, call Generate, and then
 * read the renderers by part name and material slot. Materials load over several frames, so
 * Generate runs frames before anything is read; tests about loading can call GenerateBody directly
 * to look in between. Unknown keys and failed loads are checked through the log and through what
 * is shown instead.
 */
#include "conversation/character/looks/CharacterHeadshotMaker.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/app/ServerCast.h"

namespace Velquor {
namespace {

using namespace VelquorShared;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

class CharacterLooksTest : public EngineTest {
protected:
    CharacterLooksTest() {
        man.CharacterSex = CharacterSex::Male;
        looks = {.HairStyleKey = "HairQuiff",
                 .HairColorHex = "#112233",
                 .BeardStyleKey = "BeardMoustache",
                 .SkinColorHex = "#C68A5E",
                 .EyeColorHex = "#4E8A55"};
        outfit = {.ChestKey = "ChestTShirt",
                  .ChestColorHex = "#FF0000",
                  .LegsKey = "LegsJeans",
                  .FeetKey = "FeetBoots",
                  .FeetColorHex = "#00FF00"};
    }

    void Generate() {
        // Replaces the body but does not reset the record, so changes build up over several calls
        // in a test.
        body = GenerateBody(man);
        RunFrames(3);
    }

    std::vector<std::string> ShownParts() const {
        std::vector<std::string> names;
        for (const auto& renderer : body->FindAllInChildren<Renderer>()) names.push_back(renderer->Self()->Name());
        return names;
    }

    Ref<SkinnedMeshRenderer> Part(std::string_view name) const {
        return body->FindDeep(name)->Find<SkinnedMeshRenderer>();
    }
    std::string ColorOf(std::string_view part, size_t slot = 0) const {
        return Part(part)->SharedMaterial(slot)->MainColor().ToHtml();
    }
    bool IsSlotVisible(std::string_view part, size_t slot) const { return Part(part)->ViewOfSlot(slot).IsVisible(); }

    CharacterGameDto man;
    // These are references into man, so setting a field through them changes the record Generate
    // passes on. They come after man, which therefore exists when they are bound.
    CharacterLooksDto& looks = man.CharacterLooks;
    CharacterOutfitDto& outfit = man.CharacterOutfit;
    Ref<Object> body;
};

TEST_F(CharacterLooksTest, ShowsAndColoursWhatTheRecordNames) {
    Generate();
    EXPECT_THAT(ShownParts(), UnorderedElementsAre("Face", "Eyes", "Eyebrows", "Beard", "HairQuiff", "Skin",
                                                   "SkinHands", "SkinArms", "ChestTShirt", "LegsJeans", "FeetBoots"));
    for (const char* skin : {"Face", "Skin", "SkinHands", "SkinArms"}) EXPECT_EQ(ColorOf(skin), "C68A5E") << skin;
    for (const char* hair : {"HairQuiff", "Eyebrows", "Beard"}) EXPECT_EQ(ColorOf(hair), "112233") << hair;
    // The eye colour sits in the emission of slot 1, unlike the others, which use the main colour.
    EXPECT_EQ(Part("Eyes")->SharedMaterial(1)->GetColor("_EmissionColor").ToHtml(), "4E8A55");
    EXPECT_EQ(ColorOf("ChestTShirt"), "FF0000");
    EXPECT_EQ(ColorOf("FeetBoots"), "00FF00");
    EXPECT_EQ(ColorOf("FeetBoots", 1), "FFFFFF");
    EXPECT_EQ(ColorOf("Face", 1), "FFFFFF") << "teeth keep their colour";
    EXPECT_TRUE(IsSlotVisible("Beard", 0));
    EXPECT_FALSE(IsSlotVisible("Beard", 2));
}

TEST_F(CharacterLooksTest, OneCharacterDoesNotChangeTheNext) {
    looks.FacialDetailKey = "DetailStubble";
    Generate();
    const Ref<Texture> stubbled = Part("Face")->SharedMaterial()->MainTexture();

    looks.FacialDetailKey.reset();
    // An unreadable skin colour falls back to E0A97E and a missing garment colour to white, not to
    // the values of the body before.
    looks.SkinColorHex = "no colour";
    outfit.ChestColorHex.reset();
    Generate();
    EXPECT_EQ(ColorOf("Face"), "E0A97E");
    EXPECT_EQ(ColorOf("ChestTShirt"), "FFFFFF");

    const auto chin = [](Ref<Texture> face) { return face->GetPixel(face->Width() / 2, face->Height() / 8).r; };
    // Red at the chin, halfway across the texture and at one eighth of its height, is 1 on a plain
    // face; stubble darkens it below 0.9.
    EXPECT_EQ(chin(Part("Face")->SharedMaterial()->MainTexture()), 1);
    EXPECT_LT(chin(stubbled), 0.9f);
}

TEST_F(CharacterLooksTest, ShapesHeadAndBeardAlike) {
    struct Case {
        float CharacterLooksDto::* member;
        float value;
        const char* shape;
        float weight;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {&CharacterLooksDto::HeadNoseSize, 1, "SHAPE_Nose_Big", 90, {"Face"}},
        {&CharacterLooksDto::HeadNoseLength, 0.5f, "SHAPE_Nose_Small", 45, {"Face"}},
        {&CharacterLooksDto::HeadNosePointiness, 0.1f, "SHAPE_Nose_Point", 9, {"Face"}},
        {&CharacterLooksDto::HeadEarSize, 0.2f, "SHAPE_Ear_Big", 18, {"Face"}},
        {&CharacterLooksDto::HeadLipsSize, 0.3f, "SHAPE_Lips_Small", 30, {"Face"}},
        {&CharacterLooksDto::HeadEyebrowSize, 0.4f, "Eyebrow_Big", 40, {"Eyebrows"}},
        {&CharacterLooksDto::HeadChinSize, 1, "SHAPE_Chin_Big", 50, {"Face", "Beard"}},
        {&CharacterLooksDto::HeadElderEffect, 0.7f, "SHAPE_Elder", 70, {"Face", "Beard"}},
        {&CharacterLooksDto::HeadCheekSize, 0.5f, "SHAPE_Cheek_Big", 30, {"Face", "Beard"}},
        {&CharacterLooksDto::HeadCheekSize, 0.5f, "SHAPE_Cheek_Small", 0, {"Face", "Beard"}},
        {&CharacterLooksDto::HeadCheekSize, -0.5f, "SHAPE_Cheek_Small", 45, {"Face", "Beard"}},
        {&CharacterLooksDto::HeadCheekSize, -0.5f, "SHAPE_Cheek_Big", 0, {"Face", "Beard"}},
    };
    for (const Case& each : cases) {
        // Earlier cases stay set, as looks is not reset, but each case reads a shape that its own
        // member drives. A cheek of 0.5 gives 30 on Big and 0 on Small, while -0.5 gives 0 and 45:
        // the sign picks the shape, and the two scales differ.
        looks.*each.member = each.value;
        Generate();
        for (const char* part : each.parts) {
            EXPECT_NEAR(Part(part)->BlendShapeWeight(each.shape), each.weight, 0.01f) << part << " " << each.shape;
        }
    }
}

TEST_F(CharacterLooksTest, AHatBringsItsOwnHairUnlessTheHeadIsBald) {
    outfit.HatKey = "HatCap";
    Generate();
    EXPECT_THAT(ShownParts(), Not(Contains("HairQuiff")));
    // Slot 1 of the cap holds its own hair, coloured like the hairstyle it replaces. For HairNone
    // just that slot is hidden and the cap stays.
    EXPECT_TRUE(IsSlotVisible("HatCap", 1));
    EXPECT_EQ(ColorOf("HatCap", 1), "112233");

    looks.HairStyleKey = "HairNone";
    Generate();
    EXPECT_TRUE(IsSlotVisible("HatCap", 0));
    EXPECT_FALSE(IsSlotVisible("HatCap", 1));
}

TEST_F(CharacterLooksTest, LaterGarmentsCoverSkinAndEmptySlotsStayEmpty) {
    outfit.OuterwearKey = "OuterwearJacket";
    outfit.GlovesKey = "GlovesWool";
    outfit.LegsKey = "LegsShorts";
    outfit.FeetKey = "";
    Generate();
    // Compared with the default outfit, jacket and gloves hide SkinArms and SkinHands, shorts
    // uncover SkinLegs, and the empty feet key adds no part.
    EXPECT_THAT(ShownParts(), UnorderedElementsAre("Face", "Eyes", "Eyebrows", "Beard", "HairQuiff", "Skin", "SkinLegs",
                                                   "ChestTShirt", "OuterwearJacket", "GlovesWool", "LegsShorts"));
}

TEST_F(CharacterLooksTest, UnknownKeysWarnAndFallBackToTheFirstOption) {
    looks.HairStyleKey = "HairOdd";
    looks.FacialDetailKey = "DetailOdd";
    looks.BeardStyleKey.reset();
    outfit.ChestKey = "ChestOdd";
    Generate();
    EXPECT_THAT(ShownParts(), IsSupersetOf({"HairShort", "ChestTShirt"}));
    for (size_t slot : {0, 1, 2}) EXPECT_FALSE(IsSlotVisible("Beard", slot));
    // The beard key was reset, so its message has nothing after the blank, and the beard falls
    // back to having no visible slot.
    for (const char* warning : {"No hairstyle found for key HairOdd", "No facial detail found for key DetailOdd",
                                "No beardstyle found for key ", "No item found for key ChestOdd"}) {
        EXPECT_EQ(CountInLog(warning), 1) << warning;
    }
}

TEST_F(CharacterLooksTest, FailedLoadsLeaveThePlaceholder) {
    WriteAsset("materials/people/Cloth.xml", "<Broken/>");
    ExpectError("CharacterOutfitCustomizer: Failed to load material for ");
    Generate();
    EXPECT_THAT(Part("ChestTShirt")->SharedMaterial()->Name(), testing::StartsWith("GarmentPlaceholder"));
}

TEST_F(CharacterLooksTest, HairIsColouredOnceItsMaterialHasLoaded) {
    // Generate would run the frames that finish the loading, so the placeholder can be seen only
    // by calling GenerateBody directly.
    body = GenerateBody(man);
    EXPECT_THAT(Part("HairQuiff")->SharedMaterial()->Name(), testing::StartsWith("HairPlaceholder"));
    EXPECT_EQ(ColorOf("HairQuiff"), "6B4428") << "the placeholder keeps its own colour while the hair loads";
    RunFrames(3);
    EXPECT_EQ(ColorOf("HairQuiff"), "112233");
}

TEST_F(CharacterLooksTest, ABodyMayEndWhileItsMaterialsLoad) {
    looks.FacialDetailKey = "DetailMole";
    // There is no explicit check here: the frames after the destruction let pending loads finish
    // without a body, and that must not fail.
    GenerateBody(man)->DestroyNow();
    RunFrames(3);
}

TEST_F(CharacterLooksTest, TheBodiesKnowEveryKeyOfTheLocalServer) {
    const auto cast = ServerCast();
    // An empty cast would let the count of 0 below pass without trying a single key.
    ASSERT_FALSE(cast.empty());
    for (const CharacterGameDto& person : cast) GenerateBody(person);
    RunFrames(3);
    EXPECT_EQ(CountInLog("found for key"), 0);
}

TEST_F(CharacterLooksTest, PortraitsShowTheFaceOverTheGivenColourEitherWayRound) {
    Generate();
    body->SetLayerRecursively(Layers::Index("ForegroundCharacter"));
    body->SetLocalPosition({3, 0, 0});
    const auto maker = body->FindInChildren<CharacterHeadshotMaker>();
    maker->Self()->SetLocalPosition(maker->Self()->LocalPosition() + Vec3(0.2f, 0, 0));

    std::set<bool> sidesSeen;
    // The side can change from shot to shot, so the loop ends once both have been seen; with even
    // odds, 12 shots would miss one side about once in 2048 runs.
    for (int shot = 0; shot < 12 && sidesSeen.size() < 2; ++shot) {
        const auto result = maker->CaptureHeadshot(Color::FromHtml("#2040ff")).Result().value();
        EXPECT_EQ(result.BackgroundColorHex, "#2040FF");
        EXPECT_TRUE(result.FieldOfView >= 25 && result.FieldOfView <= 30);
        EXPECT_TRUE(result.ImageData.starts_with("\xFF\xD8"));

        const Bitmap picture = Bitmap::Decode(result.ImageData);
        ASSERT_EQ(picture.Width(), 512);
        ASSERT_EQ(picture.Height(), 512);
        // Green within 7 of 64 and blue above 245 match the given colour while leaving room for
        // small changes from picture encoding.
        const auto isBackground = [](Pixel pixel) { return std::abs(pixel.g - 0x40) < 8 && pixel.b > 245; };
        const bool faceIsLeft = !isBackground(picture.At(90, 256));
        // Column 421 mirrors column 90 in a picture 512 wide (511 - 90), so exactly one of the two
        // must show background.
        EXPECT_EQ(isBackground(picture.At(421, 256)), faceIsLeft);
        sidesSeen.insert(faceIsLeft);
    }
    EXPECT_EQ(sidesSeen.size(), 2u);
}

}  // namespace
}  // namespace Velquor
