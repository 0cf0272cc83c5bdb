#include "world/buildings/modular/ModularBuilding.h"

#include "support/EngineTest.h"

namespace Velquor {
namespace {

class ModularBuildingTest : public EngineTest {
protected:
    const Ref<Object> root = Instantiate("town/modular/Offices");
    const Ref<ModularBuilding> building = root->Find<ModularBuilding>();
    const MaterialPtr paint = Material::Default()->Copy();
};

TEST_F(ModularBuildingTest, MeasuresItselfAndGrowsByFloorsWithTheirDetails) {
    root->FindDeep("Floor1")->SetLocalY(2.375f);
    root->FindChild("Roof")->SetLocalY(9.5f);
    building->TryAssigningHierarchy();
    EXPECT_FLOAT_EQ(building->metaData.entranceOffset, 0.38f);
    EXPECT_FLOAT_EQ(building->metaData.roofOffset, 1.12f);

    building->SpawnSelectedDetails({{{Templates::Load("town/modular/Window")}, 1}});
    building->metaData.buildingType = ModularBuildingType::ThreeByFive;
    building->metaData.windowData.isWall = true;
    building->AddFloors(2);
    EXPECT_FLOAT_EQ(root->FindChild("Roof")->LocalY(), 13.5f);
    EXPECT_EQ(root->FindChild("Details")->ChildCount(), 5);
    const Ref<Object> top = root->FindChild("MainBlock/Floor5");
    EXPECT_FLOAT_EQ(top->LocalY(), 10.38f);
    EXPECT_FALSE(top->FindDeep("WallFront"));
    std::vector<float> places;
    for (const Ref<Object>& window : top->FindChild("Windows")->Children()) places.push_back(window->LocalZ());
    EXPECT_THAT(places, testing::ElementsAre(-4, -2, 0, 2, 4));
    EXPECT_TRUE(building->templateDataList.empty());
}

TEST_F(ModularBuildingTest, RepaintsWallsAndModules) {
    building->findSourceTemplate = [](const Object& part) {
        return part.Name() == "Window" ? Templates::Load("town/modular/Window") : nullptr;
    };
    building->RefreshTemplates();
    ASSERT_EQ(building->templateDataList.size(), 1);
    EXPECT_EQ(building->templateDataList[0].instances.size(), 9);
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
    EXPECT_EQ(root->FindChild("MainBlock")->ChildCount(), 3);
    EXPECT_FLOAT_EQ(root->FindChild("Roof")->LocalY(), 8.5f);
}

}  // namespace
}  // namespace Velquor
