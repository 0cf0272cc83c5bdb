/*
 * Turns objects towards weighted targets once per frame, in the constraints phase. Each constraint
 * blends the directions to its sources into one and leaves the turning to its RotationOverride.
 */
#include "engine/animation/AimConstraint.h"

namespace Velquor {
namespace {

int DepthOf(const AimConstraint* constraint) {
    int depth = 0;
    for (Ref<Object> object = constraint->Self(); object; object = object->Parent()) ++depth;
    return depth;
}

const FrameHook AIM(FramePhase::Constraints, [] {
    std::vector<AimConstraint*> constraints = Roster<AimConstraint>::All();
    // A parent's turn carries its children along, so a child that aimed first would be swung off
    // its target again.
    std::ranges::sort(constraints, {}, DepthOf);
    for (AimConstraint* constraint : constraints) constraint->Evaluate();
});

}  // namespace

VQ_REGISTER(AimConstraint);

void AimConstraint::Source::Describe(Fields& fields) {
    VQ_FIELDS(fields, target, weight);
}

void AimConstraint::Describe(Fields& fields) {
    VQ_FIELDS(fields, sources, weight, _active);
}

void AimConstraint::SetSource(size_t index, Source source) {
    // Setting index 2 of an empty list makes three sources; the two in the gap have no target and
    // are skipped.
    if (index >= sources.size()) sources.resize(index + 1);
    sources[index] = source;
}

void AimConstraint::SetActive(bool active) {
    _active = active;
    if (!active) _override.Forget();
}

void AimConstraint::Evaluate() {
    if (!_active) return;
    Vec3 direction(0);
    float sourceWeight = 0;
    for (const Source& source : sources) {
        if (!source.target) continue;
        // Normalised before weighting, so a far target pulls no harder than a near one.
        direction += Normalized(source.target->Position() - Self()->Position()) * source.weight;
        sourceWeight += source.weight;
    }
    // Nothing to face: no source has a target, or their pulls cancel out.
    if (Normalized(direction) == Vec3(0)) return;
    // Two sources of 0.3 give 0.6 of the constraint's weight; two of 1 are capped at 1.
    _override.Apply(*Self(), LookRotation(direction), weight * Clamp01(sourceWeight));
}

}  // namespace Velquor
