#pragma once

#include "conversation/choosing/ChooseCharacterUI.h"
#include "engine/Engine.h"
#include "records/session/Session.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class ChooseMissionCharacterInfoUI;
class FadeUI;
class MissionButtonUI;
class ScrollView;
class SessionBackButtonUI;
class SessionPromptUI;

/// Lists what the learner can talk about with the chosen character. `SessionState` makes a screen for each draw of
/// missions, drives it through its events and is told of the choice.
class ChooseMissionUI : public Component {
public:
    /// The missions begin to load, are about to appear, and are being closed.
    static inline Event<> OnStartDrawMissions;
    static inline Event<> OnShowMissions;
    static inline Event<> OnEndDrawMissions;

private:
    using Card = Ref<MissionButtonUI>;

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    Task<> HandleStartDrawMissions(ChooseCharacterUI::ChooseableCharacterInfo character, bool showBackButton);
    Task<> HandleMissionsDrawn(DrawMissionsResponseDto missions);
    Task<> HandleFinishChooseMission();
    void HandleMissionSelected(const std::optional<MissionGameDto>& mission);
    void HandleHomeButtonClicked();
    void HandleBackButtonClicked();

    /// One card a frame.
    Task<> UpdateList();
    Card AddCard(const Card& original, std::vector<Card>& list);
    void Offer(const Card& card);
    void AdjustMissionListHeight();
    /// What the list's place and height follow: the prompt's height and place, and the room below it.
    Vec3 ListFit() const;
    std::vector<Card> ListedCards() const;

    void AnimateInBackground();
    Task<> AnimateInMissionButtons();
    void AnimateOutMissionButtons();
    void AnimateInExitButtons();

    Ref<Object> missionButtonContainer;
    /// Free talk, then the random choice.
    std::vector<Card> staticMissionButtons;
    Card missionButtonTemplate;
    Card lockedStrangerMissionButtonTemplate;
    Card lockedSlotMissionButtonTemplate;
    Ref<ScrollView> scrollRect;
    Ref<ChooseMissionCharacterInfoUI> characterUI;
    Ref<ButtonUI> homeButton;
    Ref<ButtonUI> backButton;
    Ref<SessionBackButtonUI> homeUI;
    Ref<SessionBackButtonUI> backUI;
    Ref<SessionPromptUI> sessionPromptUI;
    Ref<CanvasGroup> backgroundAlphaGroup;
    Ref<FadeUI> loadingIndicatorFadeUI;

    Ref<FadeUI> _fadeUI;
    DrawMissionsResponseDto _missions;
    std::vector<Card> _missionButtons;
    std::vector<Card> _lockedButtons;
    /// In real time, while the learner waits for the missions.
    std::optional<double> _loadMissionsStartedAt;
    bool _isShown = false;
    bool _wasClosed = false;
    /// Once the list has been fitted.
    std::optional<Vec3> _listFittedTo;
};

}  // namespace Velquor
