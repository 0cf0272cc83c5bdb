/*
 * Writes a flag catalogue and an illustration catalogue with the same entries, loads both as data
 * assets and asks them the same questions. Each answer is compared with the picture loaded
 * directly, or with no picture at all, so the two lookups cannot drift apart unnoticed.
 */
#include "cityhome/widgets/CityFlagsContainer.h"
#include "cityhome/widgets/CityIllustrationsContainer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class CityPicturesTest : public EngineTest {};

// The flags' and the illustrations' catalogues answer alike: the first entry of exactly that name, or none.
TEST_F(CityPicturesTest, APictureIsFoundByTheCitysExactNameAndTheFirstEntryWins) {
    // {0} stands for the element's name and {1} for its picture attribute, which differ between
    // the catalogues. Madrid appears twice with different pictures, so the result shows which
    // entry was taken.
    const char* entries = R"(<{0} {1}="images/flags/es" cityName="Madrid"/><{0} {1}="images/flags/ar" cityName="Cairo"/>
        <{0} {1}="images/flags/en" cityName="Madrid"/>)";
    // The inner format fills in the names, the outer one wraps the entries in the catalogue. The
    // text is held in a variable, hence fmt::runtime.
    WriteAsset("data/Flags.xml", fmt::format("<CityFlagsContainer><flags>{}</flags></CityFlagsContainer>",
                                             fmt::format(fmt::runtime(entries), "Flag", "spriteFlag")));
    WriteAsset("data/Illustrations.xml",
               fmt::format("<CityIllustrationsContainer><illustrations>{}</illustrations></CityIllustrationsContainer>",
                           fmt::format(fmt::runtime(entries), "Illustration", "sprite")));
    const Ref<CityFlagsContainer> flags = DataAsset::Load<CityFlagsContainer>("Flags");
    const Ref<CityIllustrationsContainer> illustrations = DataAsset::Load<CityIllustrationsContainer>("Illustrations");
    for (const auto& [city, picture] : std::initializer_list<std::pair<const char*, std::optional<Sprite>>>{
             {"Madrid", Sprite::Load("images/flags/es")},
             {"Cairo", Sprite::Load("images/flags/ar")},
             {"madrid", std::nullopt},
             {"", std::nullopt},
         }) {
        // Optionals are compared, so a missing picture is an expected result like any other:
        // "madrid" in lower case finds none.
        EXPECT_EQ(flags->GetFlagForCityName(city), picture) << city;
        EXPECT_EQ(illustrations->GetIllustrationForCityName(city), picture) << city;
    }
}

}  // namespace
}  // namespace Velquor
