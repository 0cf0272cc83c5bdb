/*
 * Lays out a random zigzag of offsets once, in the constructor, and then only reads positions
 * along it, so equal progress on one path gives equal offsets.
 */
#include "engine/tween/Shake.h"

#include "engine/core/Random.h"

namespace Velquor {

ShakePath::ShakePath(const Shake& shake) : _snapping(shake.snapping) {
    // At least two swings leave a point between the two zeros. Ten a second for 0.5 seconds make 5
    // swings and 6 points.
    const int swings = std::max(2, static_cast<int>(shake.vibrato * shake.duration));
    const float leastStray = shake.mode == Shake::Mode::Harmonic ? 0 : -shake.randomness;

    float heading = Random::Range(0.f, 360.f);
    _points.emplace_back(0);
    for (int swing = 0; swing < swings - 1; ++swing) {
        const Quat turn = FromEuler({0, Random::Range(leastStray, shake.randomness), heading});
        const float size = shake.fadeOut ? 1 - static_cast<float>(swing) / swings : 1;
        // Scaled so that a shake along one axis alone still swings by its whole strength.
        const Vec3 direction = Normalized(turn * Axis::RIGHT * glm::sign(shake.strength));
        _points.push_back(direction * glm::abs(shake.strength) * size);
        heading += 180 + Random::Range(leastStray, shake.randomness);
    }
    _points.emplace_back(0);
}

Vec3 ShakePath::OffsetAt(float progress) const {
    const float position = Clamp01(progress) * static_cast<float>(_points.size() - 1);
    // At progress 1 the position is the last index, so the cap keeps index + 1 in range and the
    // blend reaches the closing zero.
    const size_t index = std::min(static_cast<size_t>(position), _points.size() - 2);
    const Vec3 offset = glm::mix(_points[index], _points[index + 1], glm::smoothstep(0.f, 1.f, position - index));
    return _snapping ? glm::round(offset) : offset;
}

}  // namespace Velquor
