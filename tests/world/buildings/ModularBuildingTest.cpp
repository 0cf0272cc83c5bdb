/*
 * Measures, extends and repaints a building made of modules, and reads the catalogues that supply
 * such modules. TryAssigningHierarchy finds the parts and derives offsets, which AddFloors then
 * uses with the metadata to place new floors and lift the roof. Repainting first needs
 * RefreshTemplates to group the modules by their source template. The catalogue test writes its
 * own data files and looks entries up by index and building size.
 */
#include "world/buildings/modular/ModularBuilding.h"

#include "world/buildings/modular/ModularCollection.h"

#include "support/EngineTest.h"

namespace Velquor {
namespace {

class ModularBuildingTest : public EngineTest {
protected:
    const Ref<Object> root = Instantiate("town/modular/Offices");
    // Needs `root`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    const Ref<ModularBuilding> building = root->Find<ModularBuilding>();
    // A copy differs from the default material by identity, which is what the repainting test
    // compares.
    const MaterialPtr paint = Material::Default()->Copy();
};

TEST_F(ModularBuildingTest, MeasuresItselfAndGrowsByFloorsWithTheirDetails) {
    // Floors are 2 high. Floor1 at 2.375 leaves 0.375, rounded to 0.38. With three floors the
    // roof's base is 0.38 + 4 * 2 = 8.38, and 9.5 - 8.38 = 1.12 is its offset.
    root->FindDeep("Floor1")->SetLocalY(2.375f);
    root->FindChild("Roof")->SetLocalY(9.5f);
    building->TryAssigningHierarchy();
    EXPECT_FLOAT_EQ(building->metaData.entranceOffset, 0.38f);
    EXPECT_FLOAT_EQ(building->metaData.roofOffset, 1.12f);

    building->SpawnSelectedDetails({{{Templates::Load("town/modular/Window")}, 1}});
    // Set after measuring and before AddFloors, which builds the new floors from these values.
    building->metaData.buildingType = ModularBuildingType::ThreeByFive;
    building->metaData.windowData.isWall = true;
    building->AddFloors(2);
    // Two more floors lift the roof by 2 * 2, from 9.5 to 13.5. Floor5 lies at 0.38 + 5 * 2 =
    // 10.38, and the detail appears once for each of the five floors.
    EXPECT_FLOAT_EQ(root->FindChild("Roof")->LocalY(), 13.5f);
    EXPECT_EQ(root->FindChild("Details")->ChildCount(), 5);
    const Ref<Object> top = root->FindChild("MainBlock/Floor5");
    EXPECT_FLOAT_EQ(top->LocalY(), 10.38f);
    // The window module counts as a wall, so the new floor must not keep a front wall of its own.
    // The longer side has room for five windows, 2 apart and centred on 0.
    EXPECT_FALSE(top->FindDeep("WallFront"));
    std::vector<float> places;
    for (const Ref<Object>& window : top->FindChild("Windows")->Children()) places.push_back(window->LocalZ());
    EXPECT_THAT(places, testing::ElementsAre(-4, -2, 0, 2, 4));
    EXPECT_TRUE(building->templateDataList.empty());
}

TEST_F(ModularBuildingTest, RepaintsWallsAndModules) {
    // Tells the building which template a part came from. Parts other than windows give null and
    // are left out, so there is one group, holding the nine windows.
    building->findSourceTemplate = [](const Object& part) {
        return part.Name() == "Window" ? Templates::Load("town/modular/Window") : nullptr;
    };
    building->RefreshTemplates();
    ASSERT_EQ(building->templateDataList.size(), 1);
    EXPECT_EQ(building->templateDataList[0].instances.size(), 9);
    // Windows are repainted through their group and walls by exchanging the default material. The
    // loop then expects the paint on every renderer of the main block.
    ModularBuilding::ReplaceTemplateMaterial(building->templateDataList[0], 0, paint);
    building->SwapBaseMaterial(Material::Default(), paint);
    for (const Ref<Renderer>& renderer : root->FindChild("MainBlock")->FindAllInChildren<Renderer>()) {
        EXPECT_EQ(renderer->SharedMaterial(), paint) << renderer->Self()->Path();
    }
}

TEST_F(ModularBuildingTest, ChangesNothingWhileAPartIsMissing) {
    ExpectError("needs a main block");
    root->FindChild("Details")->DestroyNow();
    building->TryAssigningHierarchy();
    building->AddFloors(1);
    // Still three floors and the roof at its old height; one added floor would have made it four
    // and 10.5.
    EXPECT_EQ(root->FindChild("MainBlock")->ChildCount(), 3);
    EXPECT_FLOAT_EQ(root->FindChild("Roof")->LocalY(), 8.5f);
}

std::vector<std::string> NamesOf(const std::vector<Ref<Object>>& modules) {
    std::vector<std::string> names;
    for (const Ref<Object>& module : modules) names.push_back(module->Name());
    return names;
}

TEST_F(ModularBuildingTest, CataloguesGiveModulesByIndexAndCapsBySize) {
    using enum ModularBuildingType;
    // The same caps serve the roof and the entrance catalogue, as both are checked through their
    // common base.
    const char* caps =
        R"(<templatesThreeByThree><Cap template="town/modular/Block" yOffset="1"/></templatesThreeByThree>
        <templatesThreeByFive><Cap template="town/modular/Floor" yOffset="2"/>
        <Cap template="town/modular/Window" yOffset="3"/></templatesThreeByFive>)";
    WriteAsset("data/Roofs.xml", fmt::format("<ModularRoofCollection>{}</ModularRoofCollection>", caps));
    WriteAsset("data/Entrances.xml", fmt::format("<ModularEntranceCollection>{}</ModularEntranceCollection>", caps));
    const auto checkCaps = [](const ModularCapCollection& collection) {
        // Within ThreeByFive, index 1 is the window with offset 3. For All the lists are joined,
        // smaller size first, so index 1 is the floor with offset 2. ThreeByThree has a single
        // entry, so index 1 gives null.
        EXPECT_FLOAT_EQ(collection.Get(1, ThreeByFive)->yOffset, 3);
        EXPECT_FLOAT_EQ(collection.Get(1, All)->yOffset, 2);
        EXPECT_EQ(collection.Get(1, ThreeByThree), nullptr);
        EXPECT_THAT(NamesOf(collection.GetCollectionAssets(All)), testing::ElementsAre("Block", "Floor", "Window"));
        EXPECT_THAT(NamesOf(collection.GetCollectionAssets(ThreeByThree)), testing::ElementsAre("Block"));
    };
    checkCaps(*DataAsset::Load<ModularRoofCollection>("Roofs"));
    checkCaps(*DataAsset::Load<ModularEntranceCollection>("Entrances"));

    WriteAsset("data/Details.xml", R"(<ModularDetailCollection><details>
        <Detail template="town/modular/Window" perFloor="1"/><Detail template="town/modular/Block"/>
        <Detail template="town/modular/Floor" localScale="2 2 2"/></details></ModularDetailCollection>)");
    const Ref<ModularDetailCollection> details = DataAsset::Load<ModularDetailCollection>("Details");
    EXPECT_EQ(details->Get(0, All)->perFloor, 1);
    // A detail that does not state perFloor gets -1, which sets it apart from one with a given
    // number.
    EXPECT_EQ(details->Get(1, All)->perFloor, -1);
    EXPECT_EQ(details->Get(3, All), nullptr);
    std::vector<std::string> chosen;
    // The result follows the catalogue and not the request: 2, 0, 7 gives the entries 0 and 2, and
    // 7 is left out.
    for (const ModularDetailData& detail : details->Get({2, 0, 7}, All))
        chosen.push_back(detail.moduleTemplate->Name());
    EXPECT_THAT(chosen, testing::ElementsAre("Window", "Floor"));

    WriteAsset("data/Windows.xml", R"(<ModularWindowCollection><windows>
        <Window template="town/modular/Window" isWall="true"/></windows></ModularWindowCollection>)");
    WriteAsset("data/Paints.xml", R"(<ModularMaterialCollection><materials>
        <Paint material="materials/TownPaint"/></materials></ModularMaterialCollection>)");
    const Ref<ModularWindowCollection> windows = DataAsset::Load<ModularWindowCollection>("Windows");
    const Ref<ModularMaterialCollection> paints = DataAsset::Load<ModularMaterialCollection>("Paints");
    EXPECT_TRUE(windows->Get(0, All)->isWall);
    EXPECT_EQ(windows->Get(-1, All), nullptr);
    EXPECT_THAT(NamesOf(windows->GetCollectionAssets(All)), testing::ElementsAre("Window"));
    EXPECT_EQ(paints->GetCollectionAssets(All).at(0), paints->Get(0, All)->material);
    EXPECT_EQ(paints->Get(1, All), nullptr);
    // Two come from the cap check, run once for each catalogue, and one each from detail 3, window
    // -1 and paint 1. The 7 in the list of indices adds no message.
    EXPECT_EQ(CountInLog("out of range"), 5);
}

}  // namespace
}  // namespace Velquor
