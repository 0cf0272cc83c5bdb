/*
 * Orders the running cameras for drawing and converts points between world, viewport and screen.
 * The conversions meet in the viewport form: screen points are only scaled to and from it. They
 * work from the object's pose and `HalfExtent` instead of the matrices.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Device.h"

namespace Velquor {
namespace {

Vec3 ScreenScale() {
    // At least 1 pixel, so that a screen without a size causes no division by 0.
    const auto size = Device::GetScreenSize();
    return {std::max(size.width, 1), std::max(size.height, 1), 1};
}

}  // namespace

VQ_REGISTER(Camera);

void Camera::Describe(Fields& fields) {
    VQ_FIELDS(fields, fieldOfView, nearClip, farClip, order, layers, clear, backgroundColor);
}

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>> cameras = InDrawOrder();
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Ref<Camera>> Camera::InDrawOrder() {
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->layers.bits != 0) cameras.emplace_back(camera);
    }
    // The instance id settles equal orders, so the sequence does not depend on the roster's.
    std::ranges::sort(cameras, {},
                      [](Ref<Camera> camera) { return std::pair(camera->order, camera->Self()->InstanceId()); });
    return cameras;
}

LayerMask Camera::DrawnLayers() const {
    static const LayerMask hidden = LayerMask::Only(Layers::Index("Hidden"));
    return {layers.bits & ~hidden.bits};
}

float Camera::ScreenAspect() {
    return ScreenScale().x / ScreenScale().y;
}

Mat4 Camera::ViewMatrix() const {
    // For a rotation the conjugate is the inverse. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Self()->Rotation())), -Self()->Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec2 Camera::HalfExtent(float aspect) const {
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Self()->ToLocalDirection(world - Self()->Position());
    // A point level with the camera has no projection.
    if (local.z == 0) return Vec3(0);
    // At 60 degrees and a depth of 10 the half height is 5.77, so a point 5.77 up gets y = 1.
    // Behind the camera the negative depth mirrors x and y.
    return {0.5f + 0.5f * Vec2(local) / (HalfExtent() * local.z), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * ScreenScale();
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // The depth multiplies all three parts, since the view widens with it.
    const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(), 1) * viewport.z;
    return Self()->Position() + Self()->ToWorldDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / ScreenScale());
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = Self()->Position();
    // Any depth above 0 gives the same direction; 1 keeps the numbers small.
    return {origin, Normalized(ScreenToWorldPoint({screen, 1}) - origin)};
}

}  // namespace Velquor
