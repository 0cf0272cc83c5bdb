#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

class Camera;
class PlayerController;
class Spot;
class SpotController;
class View;
class ViewController;

/// The geometry of choosing a character: who stands where, and from where the learner sees them all.
class SessionCharacterPlacementHelper {
public:
    /// Where one of a session's characters stands.
    struct CharacterPlacement {
        Ref<Velquor::Spot> Spot;
        VelquorShared::SessionCharacterInfoDto SessionCharacterInfoDto;
    };
    using Placements = std::vector<CharacterPlacement>;

    /// A loose group, begun with the roles that have the fewest spots. A character without a spot is left out.
    static Placements CalculateCharacterPlacements(std::vector<SessionCharacterInfoDto> characters,
                                                   Ref<SpotController> spotController);
    /// Prefers a view that shows every head, and leaves each that it tried turned to the group. `camera` moves with
    /// the player. Gives none without views or without placements.
    static Ref<View> ChooseAndPrepareViewForCharacterPlacement(Ref<ViewController> viewController,
                                                               const Placements& placements,
                                                               Ref<PlayerController> playerController,
                                                               Ref<Camera> camera);
    /// From the ground amid the characters to the point that the camera aims at.
    static Vec3 CalculateIdealOffsetForCameraRotation(Ref<View> chosenView, Vec3 playerPosition,
                                                      Vec3 averageCharacterGroundPosition);

    static Vec3 CalculateAveragePositionForCharacterPlacements(const Placements& placements, Vec3 customOffset = {});
    static Vec3 CalculateAveragePosition(const std::vector<Vec3>& positions);
    /// The nearest spot and those at most `maxDistance` further away, nearest first.
    static std::vector<Ref<Spot>> GetTopClosestSpots(Vec3 position, float maxDistance, std::vector<Ref<Spot>> spots);
    static bool Is01(float value) { return value > 0 && value < 1; }
};

}  // namespace Velquor
