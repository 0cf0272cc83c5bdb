/*
 * Keeps an entry per blend shape, with a resting amount and the trips now playing on it. `Play`
 * adds a trip, and `LateUpdate` moves the trips on, shows the strongest amount and removes those
 * that have ended.
 */
#include "engine/animation/face/FacialExpressions.h"

namespace Velquor {
namespace {

// Each slope takes a share of the duration, up to a limit in seconds.
constexpr float RISE_SHARE = 0.25f;
constexpr float LONGEST_RISE = 0.4f;
constexpr float FALL_SHARE = 0.4f;
constexpr float LONGEST_FALL = 1.2f;

}  // namespace

VQ_REGISTER(FacialExpressions);

void FacialExpressions::Describe(Fields& fields) {
    VQ_FIELDS(fields, resting);
}

void FacialExpressions::Created() {
    for (const auto& [name, amount] : resting) {
        Expression& expression = Named(name);
        expression.resting = amount;
        expression.shape.Set(amount);
    }
}

FacialExpressions::Expression& FacialExpressions::Named(std::string_view name) {
    std::string shape(name);
    std::ranges::replace(shape, ' ', '_');
    const auto [entry, isNew] = _expressions.try_emplace(shape);
    // The search for renderers is done once per shape; later calls reuse the entry.
    if (isNew) entry->second.shape = FaceShape(*Self(), shape);
    return entry->second;
}

void FacialExpressions::Play(std::string_view expression, float duration, float strength) {
    // A duration of 0 or less is ignored, which also keeps `Amount` from dividing by 0.
    if (duration > 0) Named(expression).trips.push_back({duration, Clamp01(strength)});
}

float FacialExpressions::RoundTrip::Amount() const {
    // With a duration of 2 s the rise takes 0.4 s and the fall 0.8 s, so at 1.6 s the fall is at
    // 0.5. The shares add up to 0.65, which leaves time to hold.
    const float rise = elapsed / std::min(duration * RISE_SHARE, LONGEST_RISE);
    const float fall = (duration - elapsed) / std::min(duration * FALL_SHARE, LONGEST_FALL);
    return strength * ApplyEase(Ease::InOutSine, Clamp01(std::min(rise, fall)));
}

void FacialExpressions::LateUpdate() {
    for (auto& [name, expression] : _expressions) {
        if (expression.trips.empty()) continue;
        float amount = expression.resting;
        for (RoundTrip& trip : expression.trips) {
            trip.elapsed += Clock::DeltaTime();
            amount = std::max(amount, trip.Amount());
        }
        // Must come before the removal: a trip that has just ended gives 0, so this returns the
        // face to rest. Without trips the shape is no longer set.
        expression.shape.Set(amount);
        std::erase_if(expression.trips, [](const RoundTrip& trip) { return trip.elapsed >= trip.duration; });
    }
}

}  // namespace Velquor
