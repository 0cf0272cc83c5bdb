/*
 * Runs one state machine per layer and picks the clip that each layer plays. ChooseClips enters
 * the first state if there is none yet, takes at most one open transition, notifies the behaviours
 * and then fades to the state's current variant. Bools, integers and triggers are all floats in
 * one parameter table. Current states are pointers into the layers, so the layers must not be
 * resized or replaced once playing has begun.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateBehaviour.h"

namespace Velquor {
namespace {

constexpr float VARIANT_FADE_SECONDS = 0.35f;

}  // namespace

VQ_REGISTER(Animator);

void Animator::Describe(Fields& fields) {
    VQ_FIELDS(fields, layers, parameters);
}

void Animator::Created() {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        // Later steps rely on this: they take the first state, index into the clips and look up
        // transition targets without testing them.
        layers[layer].Check();
        Layer(layer).SetMask(layers[layer].mask);
        Layer(layer).SetWeight(layers[layer].weight);
    }
    // Null marks a layer that has not entered a state yet.
    _states.resize(layers.size());
    _behaviours = FindAllInChildren<StateBehaviour>(Inactive::Include);
    // The search also finds behaviours below a nested animator. Those belong to that one and are
    // dropped here.
    std::erase_if(_behaviours, [&](const Ref<StateBehaviour>& behaviour) {
        return behaviour->FindInParents<Animator>().Get() != this;
    });
}

float Animator::ValueOr(std::string_view name, float fallback) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? fallback : parameter->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
    // Remembered apart from the value, so that a taken transition can tell a trigger from a plain
    // bool.
    _triggers.emplace(name);
}

std::string_view Animator::StateName(int layer) const {
    if (layer >= std::ssize(_states) || !_states[layer]) return {};
    return _states[layer]->name;
}

void Animator::ChooseClips() {
    for (int layer = 0; layer < std::ssize(_states); ++layer) {
        if (!_states[layer]) Enter(layer, layers[layer].states.front(), 0);
        TakeOpenTransition(layer);
        Notify(layer, &StateBehaviour::StateUpdated);

        const AnimatorState& state = *_states[layer];
        // A changed variant parameter takes effect here, within the same state and without a
        // transition.
        const Ref<ClipPlayback> playback = Layer(layer).CrossFade(VariantOf(state), VARIANT_FADE_SECONDS);
        playback->loop = state.loop;
        // An unset parameter counts as 1 here, where Float would give 0 and stop the clip. Speed 2
        // with a parameter of 0.5 plays at 1.
        playback->speed = state.speed * ValueOr(state.speedParameter, 1);
        playback->fadeEase = Ease::InOutSine;
    }
}

bool Animator::IsOpen(const AnimatorTransition& transition, int layer) {
    const Ref<ClipPlayback> playback = Layer(layer).Current();
    // With an exitTime of 0.9, a clip at 0.5 keeps the transition shut whatever its conditions
    // say. Without conditions, time alone opens it.
    if (playback && playback->NormalizedTime() < transition.exitTime) return false;
    return std::ranges::all_of(transition.when, [&](const AnimatorCondition& condition) {
        return condition.HoldsFor(Float(condition.parameter));
    });
}

void Animator::TakeOpenTransition(int layer) {
    for (const AnimatorTransition& transition : _states[layer]->transitions) {
        if (!IsOpen(transition, layer)) continue;
        for (const AnimatorCondition& condition : transition.when) {
            if (_triggers.erase(condition.parameter)) SetBool(condition.parameter, false);
        }
        // Must precede Enter, because Notify chooses behaviours by the layer's current state,
        // which Enter replaces.
        Notify(layer, &StateBehaviour::StateExited);
        Enter(layer, layers[layer].StateNamed(transition.to), transition.duration);
        // One transition per call, so two states that lead to each other cannot loop here forever.
        return;
    }
}

void Animator::Enter(int layer, const AnimatorState& state, float fadeSeconds) {
    _states[layer] = &state;
    Notify(layer, &StateBehaviour::StateEntered);
    Layer(layer).CrossFadeFromStart(VariantOf(state), fadeSeconds);
}

ClipPtr Animator::VariantOf(const AnimatorState& state) const {
    // With three clips, 1.4 picks index 1, 7 is clamped to 2 and -1 to 0. An unset parameter gives
    // the first clip.
    return state.clips[std::clamp<long>(std::lround(Float(state.variant)), 0, std::ssize(state.clips) - 1)];
}

void Animator::Notify(int layer, void (StateBehaviour::*callback)(Animator&)) {
    for (const Ref<StateBehaviour>& behaviour : _behaviours) {
        if (!behaviour || !behaviour->IsRunning()) continue;
        if (std::ranges::count(behaviour->states, _states[layer]->name) == 0) continue;
        Guarded([&] { ((*behaviour).*callback)(*this); });
    }
}

}  // namespace Velquor
