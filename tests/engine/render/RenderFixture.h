/*
 * Gives render tests a camera, shapes and plain materials to build a scene from, and a matcher
 * that compares points or colours by distance.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Velquor {

inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) {
    return testing::ResultOf([expected](Vec3 actual) { return glm::distance(actual, expected); },
                             testing::Le(tolerance));
}

class RenderFixture : public EngineTest {
protected:
    /// At the origin, looking along +Z with a view of 90 degrees.
    static Ref<Camera> AddCamera() {
        const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
        // At 90 degrees the view reaches as far up as it is deep, so a point's height in the
        // picture is simply y / z.
        camera->fieldOfView = 90;
        return camera;
    }

    static Ref<MeshRenderer> AddShape(std::string_view mesh, Vec3 position, Ref<Object> parent = {}) {
        const Ref<Object> object = Object::Create(std::string(mesh), parent);
        // The position is local: with a parent, it is relative to that parent.
        object->SetLocalPosition(position);
        const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>();
        renderer->mesh = Mesh::LoadAsset(mesh);
        return renderer;
    }

    static MaterialPtr Unlit(Color color) {
        // A new material for each call, so a test can change the blending or colour of one shape
        // without touching another.
        auto material = std::make_shared<Material>("Unlit");
        material->shader = Shader::Unlit;
        material->SetMainColor(color);
        return material;
    }
};

}  // namespace Velquor
