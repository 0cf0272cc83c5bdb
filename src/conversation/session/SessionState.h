#pragma once

#include "app/BaseGameState.h"
#include "conversation/session/SessionCharacterPlacementHelper.h"
#include "records/session/Session.h"

namespace Velquor {

class CameraMobileTarget;
class Spot;
class View;

class SessionState : public BaseGameState {
public:
    struct SessionInfoEventArgs {
        VelquorShared::CityGameDto CityGameDto;
        std::optional<VelquorShared::CityWeatherInfoDto> CityWeatherInfoDto;
        std::vector<SeasonalEventGameDto> SeasonalEvents;
        VelquorShared::SessionGameDto SessionGameDto;
    };

    static inline Event<SessionInfoEventArgs> OnSessionStarted;
    static inline Event<SessionInfoEventArgs> OnSessionEnded;
    static inline Event<Ref<CameraMobileTarget>> OnChooseCharacterCameraTargetSet;
    static inline Event<> OnChooseCharactersStart;
    static inline Event<> OnChooseCharacterEnd;
    static inline Event<Ref<CameraMobileTarget>> OnChooseMissionCameraTargetSet;
    static inline Event<> OnStartReDrawCharacters;
    static inline Event<> OnFinishChooseMission;
    static inline Event<> OnBackToChooseCharacter;
    static inline Event<> OnStartConversation;
    static inline Event<> OnFinishedConversation;
    static inline Event<Ref<Spot>> OnSpotChosen;
    static inline Event<Ref<View>> OnViewChosen;

    using BaseGameState::BaseGameState;

    void Initialize(const StartSessionV2ResponseDto& startSessionDto) {}
    void Initialize(const ContinueSessionResponseDto& continueSessionResponseDto) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}

    Ref<Spot> GetCurrentConversationSpot() const { return _conversationSpot; }
    Ref<View> GetActiveView() const { return _activeView; }
    const std::vector<SessionCharacterPlacementHelper::CharacterPlacement>& GetChooseableCharacterPlacements() const {
        return _chooseableCharacterPlacements;
    }

private:
    Ref<Spot> _conversationSpot;
    Ref<View> _activeView;
    std::vector<SessionCharacterPlacementHelper::CharacterPlacement> _chooseableCharacterPlacements;
};

}  // namespace Velquor
