/*
 * Evaluates curves and colour gradients by binary search for the keys around a time, which relies
 * on their rising order. Outside the keys the end values hold; between them a curve follows a
 * cubic whose slopes come from neighbouring keys.
 */
#include "engine/math/Curve.h"

namespace Velquor {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// The harmonic mean of the neighbouring slopes keeps each segment between its keys.
float SlopeAt(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0) return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5. Where the direction turns or a side is flat, the slope is 0, so a
    // peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The next key is strictly later than `time`, so `span` is above zero even when keys share a
    // time; the last of those then counts.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float bend = (1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next);
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Velquor
