/*
 * Places a session's characters on spots and picks the view from which to see them.
 * CalculateCharacterPlacements picks the first spot at random and each further one near the
 * average of those already taken. ChooseAndPrepareViewForCharacterPlacement then tries the nearby
 * views by moving the player to each, grades what the camera sees, and picks at random among the
 * best grade. Both steps measure from the average position, which needs at least one placement.
 */
#include "conversation/session/SessionCharacterPlacementHelper.h"

#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "records/MathHelper.h"

namespace Velquor {
namespace {

using Helper = SessionCharacterPlacementHelper;
using Spots = std::vector<Ref<Spot>>;
using Views = std::vector<Ref<View>>;

constexpr float SPOT_BAND_WIDTH = 5;
constexpr float MIN_CHARACTER_DISTANCE = 1.5f;
constexpr float VIEW_RADIUS = 25;
constexpr float HEAD_HEIGHT = 1.4f;
constexpr float RAY_OVERSHOOT = 0.05f;
constexpr const char* OBSTRUCTION_TAG = "Environment";
/// How far one character must stand beside the line of sight to another that is farther away, so as not to hide
/// any of them: about a body's width with its arms.
constexpr float BODY_CLEARANCE = 0.6f;
/// The elevations at which the aim is lowest and highest.
constexpr float STEEPEST_ANGLE = -35;
constexpr float FLATTEST_ANGLE = -5;

/// How well a view shows the characters, from worst to best.
enum class Sight { Poor, ShowsAll, Clear, ShowsAllAndClear };

Vec3 PositionOf(const Ref<Spot>& spot) {
    return spot->GetCharacterPositionTransform()->Position();
}

// Needs at least one placement and one spot. The band around the nearest spot keeps the group
// together, and spots within 1.5 of a placed character are then dropped. If that leaves none, a
// crowded spot from the band is taken rather than no spot at all.
Ref<Spot> PickSpotNear(const Helper::Placements& placed, const Spots& spots) {
    const Vec3 center = Helper::CalculateAveragePositionForCharacterPlacements(placed);
    const Spots near = Helper::GetTopClosestSpots(center, SPOT_BAND_WIDTH, spots);
    Spots roomy = near;
    for (const Helper::CharacterPlacement& other : placed) {
        std::erase_if(roomy, [&](const Ref<Spot>& spot) {
            return glm::distance(PositionOf(spot), PositionOf(other.Spot)) < MIN_CHARACTER_DISTANCE;
        });
    }
    return Random::Pick(roomy.empty() ? near : roomy);
}

/// Nearest first, and at least one.
Views NearViews(Views views, Vec3 center) {
    std::ranges::sort(views, {},
                      [&](const Ref<View>& view) { return glm::distance(view->Self()->Position(), center); });
    // The search starts at the second view, so the nearest stays however far it is; this needs a
    // list that is not empty. The radius is measured along the ground, so a view's height does not
    // count.
    const auto firstFar = std::find_if(views.begin() + 1, views.end(), [&](const Ref<View>& view) {
        return glm::length(ProjectOnPlane(view->Self()->Position() - center, Axis::UP)) > VIEW_RADIUS;
    });
    return {views.begin(), firstFar};
}

bool IsObstructed(Vec3 eye, Vec3 point) {
    // All hits are looked at, not just the first, because an object without the tag may stand in
    // front of a wall. Characters in the way are left to IsBehindAnother.
    const auto hits = Physics::RaycastAll({eye, Normalized(point - eye)}, glm::distance(eye, point) + RAY_OVERSHOOT);
    return std::ranges::any_of(hits, [](const RayHit& hit) { return hit.object->Tag() == OBSTRUCTION_TAG; });
}

/// Whether a nearer character stands in the line of sight to this one, seen from above.
bool IsBehindAnother(Vec3 eye, const Helper::CharacterPlacement& placement, const Helper::Placements& placements) {
    const Vec3 sight = ProjectOnPlane(PositionOf(placement.Spot) - eye, Axis::UP);
    return std::ranges::any_of(placements, [&](const Helper::CharacterPlacement& other) {
        const Vec3 toOther = ProjectOnPlane(PositionOf(other.Spot) - eye, Axis::UP);
        // The character itself, and those as far away or farther, cannot hide it.
        if (other.Spot == placement.Spot || glm::length(toOther) >= glm::length(sight)) return false;
        // The cross product with a unit vector gives the distance beside the line of sight. With
        // the sight running along z, a character at x 0.5 and z 4 is 0.5 beside it and hides what
        // is behind; at x 0.7 it does not.
        return glm::length(glm::cross(Normalized(sight), toOther)) < BODY_CLEARANCE;
    });
}

// Grades the view from where the camera is now, so the player must have been moved first. One
// character outside the picture is enough to lose showsAll, and one hidden character to lose
// isClear.
Sight SightFrom(const Camera& camera, const Helper::Placements& placements) {
    const Vec3 eye = camera.Self()->Position();
    bool showsAll = true;
    bool isClear = true;
    for (const Helper::CharacterPlacement& placement : placements) {
        const Vec3 head = PositionOf(placement.Spot) + Axis::UP * HEAD_HEIGHT;
        const Vec3 seen = camera.WorldToViewportPoint(head);
        // A point behind the camera can also land between 0 and 1, hence the test of its depth.
        showsAll = showsAll && Helper::Is01(seen.x) && Helper::Is01(seen.y) && seen.z > 0;
        isClear = isClear && !IsObstructed(eye, head) && !IsBehindAnother(eye, placement, placements);
    }
    // An unhindered sight outranks a full picture: a view with a head outside the frame beats one
    // in which a character is hidden.
    if (isClear) return showsAll ? Sight::ShowsAllAndClear : Sight::Clear;
    return showsAll ? Sight::ShowsAll : Sight::Poor;
}

/// The candidates are nearest first.
std::span<const Ref<View>> Preferred(std::span<const Ref<View>> candidates, ViewController::ViewPreference preference) {
    const size_t count = candidates.size();
    // Half of one rounds down to 0, which would leave the caller nothing to pick from.
    if (count == 1) return candidates;
    switch (preference) {
        case ViewController::ViewPreference::FurthestAway: return candidates.subspan(count / 2, count / 2);
        case ViewController::ViewPreference::Closest: return candidates.first(count / 2);
        case ViewController::ViewPreference::Middle: return candidates.subspan(count / 4, count / 2);
        default: return candidates;
    }
}

}  // namespace

Helper::Placements Helper::CalculateCharacterPlacements(std::vector<SessionCharacterInfoDto> characters,
                                                        Ref<SpotController> spotController) {
    std::map<std::string, Spots> spotsByRole;
    for (const SessionCharacterInfoDto& character : characters) {
        // Characters with the same role share one list, so a spot taken by one is gone for the
        // other.
        spotsByRole[character.Role.Key] = spotController->GetAllSpotsForRole(character.Role.Key);
    }
    // This has to happen before the loop below takes spots out of the lists. If one role has a
    // single spot and another has six, the single one is settled first and the other still has six
    // to find a near one among. Equal counts keep the given order.
    std::ranges::stable_sort(characters, {}, [&](const auto& one) { return spotsByRole[one.Role.Key].size(); });

    Placements placements;
    for (const SessionCharacterInfoDto& character : characters) {
        Spots& spots = spotsByRole[character.Role.Key];
        if (spots.empty()) {
            Log::Error("No available spots for role key {}", character.Role.Key);
            continue;
        }
        const Ref<Spot> spot = placements.empty() ? Random::Pick(spots) : PickSpotNear(placements, spots);
        std::erase(spots, spot);
        placements.push_back({spot, character});
    }
    return placements;
}

Ref<View> Helper::ChooseAndPrepareViewForCharacterPlacement(Ref<ViewController> viewController,
                                                            const Placements& placements,
                                                            Ref<PlayerController> playerController,
                                                            Ref<Camera> camera) {
    const Views views = viewController->GetViewsByType(View::ViewType::SessionChooseCharacter);
    // Both checks are needed below: NearViews expects a view, and the average divides by the
    // number of placements.
    if (views.empty() || placements.empty()) return {};

    const Vec3 center = CalculateAveragePositionForCharacterPlacements(placements);
    const Ref<Object> player = playerController->Self();
    // The trials below move the real player, since the camera goes with it. The guard puts the
    // player back however the function ends.
    const ScopeGuard restorePlayer([player, pose = Pose{player->Position(), player->Rotation()}] {
        player->SetPosition(pose.position);
        player->SetRotation(pose.rotation);
    });

    std::map<Sight, Views> viewsBySight;
    for (const Ref<View>& view : NearViews(views, center)) {
        const Ref<Object> standpoint = view->Self();
        // The view must be turned before its rotation is copied to the player. The aim follows the
        // same rule as the target in SessionCamera, so the trial resembles the later picture.
        standpoint->LookAt(center + CalculateIdealOffsetForCameraRotation(view, standpoint->Position(), center));
        player->SetPosition(standpoint->Position());
        player->SetRotation(standpoint->Rotation());
        // Views arrive nearest first and each grade keeps that order, on which Preferred relies.
        viewsBySight[SightFrom(*camera, placements)].push_back(view);
    }
    // The map is sorted from worst to best grade, so its last entry is the best one reached. There
    // is one, because NearViews yields at least one view.
    const Views& best = viewsBySight.rbegin()->second;
    return Random::Pick(Preferred(best, viewController->viewPreferenceSetting));
}

Vec3 Helper::CalculateIdealOffsetForCameraRotation(Ref<View> chosenView, Vec3 playerPosition,
                                                   Vec3 averageCharacterGroundPosition) {
    const float angle = MathHelper::CalculateAngleFromGround(playerPosition, averageCharacterGroundPosition);
    // The flatter the look down at the group, the higher the aim: an angle of -20 lies halfway
    // between -35 and -5, so the aim is halfway between the view's lowest and highest.
    const float flatness = InverseLerp(STEEPEST_ANGLE, FLATTEST_ANGLE, angle);
    return Axis::UP * Lerp(chosenView->cameraTargetMinY, chosenView->cameraTargetMaxY, flatness);
}

Vec3 Helper::CalculateAveragePositionForCharacterPlacements(const Placements& placements, Vec3 customOffset) {
    std::vector<Vec3> positions;
    for (const CharacterPlacement& placement : placements) positions.push_back(PositionOf(placement.Spot));
    return CalculateAveragePosition(positions) + customOffset;
}

Vec3 Helper::CalculateAveragePosition(const std::vector<Vec3>& positions) {
    Vec3 sum(0);
    for (const Vec3& position : positions) sum += position;
    // The list must not be empty, or this divides by zero.
    return sum / static_cast<float>(positions.size());
}

Spots Helper::GetTopClosestSpots(Vec3 position, float maxDistance, Spots spots) {
    if (spots.empty()) return spots;
    const auto distanceOf = [&](const Ref<Spot>& spot) { return glm::distance(PositionOf(spot), position); };
    std::ranges::sort(spots, {}, distanceOf);
    // The limit counts from the nearest spot, not from the position: with the nearest at 12 and a
    // limit of 5, spots up to 17 stay. The nearest differs from itself by 0, so a list with spots
    // does not come back empty.
    const float nearest = distanceOf(spots.front());
    std::erase_if(spots, [&](const Ref<Spot>& spot) { return distanceOf(spot) - nearest > maxDistance; });
    return spots;
}

}  // namespace Velquor
