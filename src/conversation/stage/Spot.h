#pragma once

// The stage of a level: where people stand (`Spot`), where the learner looks from (`View`), and a registry of each.
//
//   <Object name="Spots">
//     <SpotController/>
//     <Object name="Counter" template="stage/Spot" pos="2 0 4" rotation="0 90 0" uuid="..." roles="barista"/>
//   </Object>
//
// A registry deactivates what it registers, so scenery never lies below a spot or a view. Their poses stay valid.

#include "engine/Engine.h"
#include "engine/assets/ActionList.h"

namespace Velquor {

/// A place in a level where a conversation can be held.
class Spot : public Component {
public:
    VQ_MEMBER_ENUM(SpotType, Conversation, Introduction);
    VQ_MEMBER_ENUM(SpotEnvironmentType, Indoor, Outdoor);
    VQ_MEMBER_ENUM(InitialRotationType, Random, Fixed, FaceCamera, RandomFaceCamera);

    static constexpr float DefaultConversationDistance = 1.61f;

    std::string Key;
    /// Empty allows every role.
    std::vector<std::string> AllowedRoleKeys;
    SpotType Type = SpotType::Conversation;
    SpotEnvironmentType Environment = SpotEnvironmentType::Outdoor;
    InitialRotationType InitialRotation = InitialRotationType::Random;

    Event<> OnCharacterSpawned;

    /// From the learner to the character, as long as their distance.
    Vec3 GetDirection() const { return pos1->Position() - pos2->Position(); }
    Ref<Object> GetCharacterPositionTransform() const { return pos1; }
    Ref<Object> GetPlayerPositionTransform() const { return pos2; }
    /// The backend remembers an open conversation's spot by it, so it never changes.
    const std::string& GetUuid() const { return uuid; }

    void SetUsedForConversation(bool used) { _usedForConversation = used; }
    bool IsUsedForConversation() const { return _usedForConversation; }
    void TriggerCharacterSpawned();

    /// Takes missing points from the first two children, and turns the points towards each other.
    void AssignPosAndFixRotation();
    void SetPosDistanceToDefault();
    std::optional<float> GetDistanceBetweenPositions() const;
    /// Whether anything was left below the two points.
    bool ValidateDevelopmentHelpers() const;
    void ClearDevelopmentHelpers() {}

private:
    friend class SpotController;

    void Describe(Fields& fields) override;
    void Created() override { SetUp(); }

    /// The registry calls this too, because it deactivates the spot before that is created.
    void SetUp();

    Ref<Object> pos1;
    Ref<Object> pos2;
    std::string uuid;
    ActionList onCharacterSpawned;

    bool _isSetUp = false;
    bool _usedForConversation = false;
};

}  // namespace Velquor
