/*
 * Reads the authored conditions, transitions, states and layers of an animator, and evaluates and
 * checks them. A condition is parsed from a short text into a parameter, a comparison and a
 * number. Check walks a whole layer, so a broken one fails before any of its states is entered.
 */
#include "engine/animation/AnimatorLayer.h"

#include <charconv>

#include "engine/core/AssetFiles.h"

namespace Velquor {

bool AnimatorCondition::HoldsFor(float value) const {
    switch (comparison) {
        case '<': return value < operand;
        case '>': return value > operand;
        // Exact equality, meant for whole numbers: "Wait=2" holds for 2 but not for 2.01.
        default: return value == operand;
    }
}

void ReadField(AnimatorCondition& condition, const FieldSource& source) {
    const std::string text(source.Text());
    const size_t sign = text.find_first_of("<>=");
    if (sign == std::string::npos) {
        // Without a sign, "Talking" becomes Talking > 0 and "!Talking" becomes Talking = 0, so a
        // negative value meets neither.
        condition = text.starts_with('!') ? AnimatorCondition{text.substr(1), '=', 0} : AnimatorCondition{text, '>', 0};
        return;
    }
    condition = {text.substr(0, sign), text[sign]};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + sign + 1, end, condition.operand);
    // The number must reach the end of the text and a name must precede the sign, so "Speed>0.1s"
    // and ">0.1" both fail.
    if (sign == 0 || error != std::errc() || stop != end) source.FailAs("a condition");
}

void AnimatorTransition::Describe(Fields& fields) {
    VQ_FIELDS(fields, to, when, exitTime, duration);
}

void AnimatorState::Describe(Fields& fields) {
    VQ_FIELDS(fields, name, clips, variant, speed, speedParameter, loop, transitions);
}

void AnimatorLayer::Describe(Fields& fields) {
    VQ_FIELDS(fields, mask, weight, states);
}

void AnimatorLayer::Check() const {
    if (states.empty()) throw AssetError("An animator layer has no states");
    for (const AnimatorState& state : states) {
        if (state.clips.empty()) throw AssetError(fmt::format("The animator state '{}' has no clips", state.name));
        // Called only for its throw when the target does not exist.
        for (const AnimatorTransition& transition : state.transitions) StateNamed(transition.to);
    }
}

const AnimatorState& AnimatorLayer::StateNamed(std::string_view name) const {
    // Of two states with the same name, only the first can be reached by name.
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    if (state == states.end()) throw AssetError(fmt::format("The animator has no state '{}'", name));
    return *state;
}

}  // namespace Velquor
