/*
 * Fits an orthographic box along the sun's rays around a sphere and holds the depth drawn through
 * it. `Around` takes the map's side to size a texel, and `WorldToMap` turns its matrix into lookup
 * coordinates. `Bind` directs drawing into the depth texture, and `CopyTo` duplicates one map into
 * another.
 */
#include "engine/render/pipeline/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velquor {
namespace {

/// How far towards the sun, in metres, a building may stand and still shade the view.
constexpr float CASTER_REACH = 60;

}  // namespace

ShadowVolume ShadowVolume::Around(const Vec3& center, float radius, const Vec3& toSun, int mapSide) {
    // `lookAt` has no answer when up is parallel to the view direction, so a sun near the zenith
    // takes z as up.
    const Vec3 up = std::abs(toSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 view = glm::lookAt(Vec3(0), -toSun, up);
    const float texel = 2 * radius / mapSide;
    // The view only rotates, so this grid stays fixed in the world while the sun does: with radius
    // 50 and side 1000 a texel is 0.1, and 3.27 becomes 3.3.
    const Vec3 middle = glm::round(Vec3(view * Vec4(center, 1)) / texel) * texel;
    const Mat4 projection = glm::ortho(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                       middle.z - radius - CASTER_REACH, middle.z + 2 * radius);
    return {projection * view, texel};
}

Mat4 ShadowVolume::WorldToMap() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * viewProjection;
}

ShadowMap::ShadowMap(int side) : _side(side) {
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of a depth comparison, not the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _side, _side);
}

void ShadowMap::CopyTo(const ShadowMap& destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._framebuffer.Name());
    glBlitFramebuffer(0, 0, _side, _side, 0, 0, _side, _side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // The blit left reading and drawing on different framebuffers; this joins them again and sets
    // the viewport.
    destination.Bind();
}

}  // namespace Velquor
