/*
 * Keeps two points facing each other, pos1 for the character and pos2 for the learner. SetUp may
 * be reached through Created or through the registry, and whichever succeeds first does the work.
 * GetDirection uses both points unchecked, so the measuring methods test them first.
 */
#include "conversation/stage/Spot.h"

namespace Velquor {
namespace {

constexpr float DISTANCE_TOLERANCE = 0.009f;

}  // namespace

VQ_REGISTER(Spot);

void Spot::Describe(Fields& fields) {
    VQ_FIELDS(fields, Key, AllowedRoleKeys, Type, Environment, InitialRotation, pos1, pos2, uuid, onCharacterSpawned);
}

void Spot::SetUp() {
    if (_isSetUp) return;
    AssignPosAndFixRotation();
    if (!pos1 || !pos2) throw std::runtime_error("Spot cannot find the two spots");

    // Set only after the check, so a spot that lacks a point throws again on the next call and
    // does not pass as ready.
    _isSetUp = true;
    for (const Ref<Object>& point : {pos1, pos2}) {
        const Vec3 angles = point->EulerAngles();
        Log::Info("FixPos2Rotation set rotation of {} to ({:.2f}, {:.2f}, {:.2f})", point->Name(), angles.x, angles.y,
                  angles.z);
    }
}

void Spot::TriggerCharacterSpawned() {
    // Listeners in code hear of it before the authored actions run.
    OnCharacterSpawned.Raise();
    onCharacterSpawned.Invoke();
}

void Spot::AssignPosAndFixRotation() {
    const std::vector<Ref<Object>> children = Self()->Children();
    if (!pos1 && !children.empty()) pos1 = children[0];
    // Each point has its own child index, so a missing pos2 takes the second child even if pos1
    // was authored.
    if (!pos2 && children.size() > 1) pos2 = children[1];
    if (!pos1 || !pos2) return;

    pos1->LookAt(pos2->Position());
    pos2->LookAt(pos1->Position());
}

void Spot::SetPosDistanceToDefault() {
    const std::optional<float> distance = GetDistanceBetweenPositions();
    // At 1.615 the difference of 0.005 is tolerated and nothing moves. At 1.7 the character's
    // point slides along the line to 1.61, while the learner's point stays.
    if (!distance || std::abs(*distance - DefaultConversationDistance) <= DISTANCE_TOLERANCE) return;
    pos1->SetPosition(pos2->Position() + Normalized(GetDirection()) * DefaultConversationDistance);
}

std::optional<float> Spot::GetDistanceBetweenPositions() const {
    if (!pos1 || !pos2) return std::nullopt;
    return glm::length(GetDirection());
}

bool Spot::ValidateDevelopmentHelpers() const {
    return (pos1 && pos1->ChildCount() > 0) || (pos2 && pos2->ChildCount() > 0);
}

}  // namespace Velquor
