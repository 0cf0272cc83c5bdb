/*
 * Draws one material from the weighted options on the first frame and puts it into one slot of the
 * renderer.
 */
#include "world/ambience/ScreenDisplayRandomizer.h"

#include "app/util/PrevalenceWeightedRandomBag.h"
#include "engine/render/Renderer.h"

namespace Velquor {
namespace {

constexpr int BASE_WEIGHT = 10;

}  // namespace

VQ_REGISTER(ScreenDisplayRandomizer);

void ScreenDisplayRandomizer::MonitorMaterialOption::Describe(Fields& fields) {
    VQ_FIELDS(fields, displayMaterial, prevalence);
}

void ScreenDisplayRandomizer::Describe(Fields& fields) {
    VQ_FIELDS(fields, displayRenderer, monitorMaterialIndex);
    VQ_REQUIRED(fields, monitorMaterialOptions);
    fields.SetMissingText("MonitorDisplayRandomizer: No monitor material options set.");
}

void ScreenDisplayRandomizer::FirstFrame() {
    try {
        ActivateDisplayMaterial();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Could not render display material{}", error.what()));
    }
}

void ScreenDisplayRandomizer::ActivateDisplayMaterial() {
    PrevalenceWeightedRandomBag<MonitorMaterialOption> bag(BASE_WEIGHT);
    bag.AddAll(monitorMaterialOptions);
    // Takes the whole list and hands it back with one entry replaced, so that the renderer's other
    // materials stay as they are.
    std::vector<MaterialPtr> materials = displayRenderer->SharedMaterials();
    // An index outside the list makes `at` throw before the renderer is changed, and FirstFrame
    // passes the error on with its own text in front.
    materials.at(monitorMaterialIndex) = bag.GetRandom().displayMaterial;
    displayRenderer->SetMaterials(std::move(materials));
}

}  // namespace Velquor
