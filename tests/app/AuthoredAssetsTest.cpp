/*
 * Loads every shipped template, data asset and scene, so that a broken file fails here by name
 * rather than in play. The file names come from the asset folders themselves, so a new asset is
 * covered without a change to the tests.
 */
#include "engine/assets/TreeLoader.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class AuthoredAssetsTest : public AppTest {
protected:
    /// The names of the files that ship in a folder, without the folder and the extension.
    static std::vector<std::string> NamesIn(std::string folder) {
        std::vector<std::string> names;
        for (const std::string& file : AssetFiles::List(folder, ".xml")) {
            // The listing also holds the assets that belong to the tests, which do not ship.
            if (std::filesystem::exists(TestsFolder() / "assets" / file)) continue;
            // Subfolders stay in the name: "templates/traffic/Streets.xml" becomes
            // "traffic/Streets".
            names.push_back(std::filesystem::path(file).lexically_relative(folder).replace_extension());
        }
        return names;
    }
};

TEST_F(AuthoredAssetsTest, EveryTemplateAndDataAssetLoads) {
    for (const std::string& name : NamesIn("templates")) EXPECT_NO_THROW(Templates::Load(name));
    for (const std::string& name : NamesIn("data")) EXPECT_NO_THROW(DataAsset::Load(name));
}

TEST_F(AuthoredAssetsTest, EverySceneLoadsWithAllRequiredReferences) {
    for (const std::string& name : NamesIn("scenes")) {
        const std::unique_ptr<Object> scene = TreeLoader::LoadScene("scenes/" + name + ".xml");
        // Inactive objects are included, as they need their references once they are switched on.
        for (const Ref<Component>& component : scene->FindAllInChildren<Component>(Inactive::Include)) {
            EXPECT_THAT(component->ListFields().Missing(), testing::IsEmpty()) << name << component->Self()->Path();
        }
    }
}

}  // namespace
}  // namespace Velquor
