/*
 * Runs the missions screen from the start of loading to the closing fade. Events from
 * `SessionState` start the handlers: the first shows the header and starts a clock, the second
 * builds the cards and reveals them, the third takes the screen away. The handlers are coroutines
 * that can overlap, so they share `_isShown` and look at it again after waits, while `_wasClosed`
 * keeps a closed screen from opening again. `Update` runs beside them, refitting the list and
 * showing the loading indicator when the clock has run too long. Choices and exits go back to
 * `SessionState`.
 */
#include "conversation/choosing/ChooseMissionUI.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "conversation/choosing/ChooseMissionCharacterInfoUI.h"
#include "conversation/choosing/MissionButtonUI.h"
#include "conversation/choosing/SessionBackButtonUI.h"
#include "conversation/choosing/SessionPromptUI.h"
#include "conversation/session/SessionState.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr double LOADING_INDICATOR_DELAY = 2;
constexpr float MISSION_LIST_TOP_MARGIN = 30;
constexpr float BOTTOM_OFFSET = 110;
constexpr float CHARACTER_DELAY = 0.2f;
constexpr float BACKGROUND_FADE_SECONDS = 0.25f;
constexpr float CARD_INTERVAL = 0.1f;
constexpr float MIN_CARD_JITTER = 0.01f;
constexpr float MAX_CARD_JITTER = 0.08f;
constexpr float FADE_AWAY_DELAY = 0.2f;
// Positions in `staticMissionButtons`, so the scene must list the cards in this order.
// `UpdateList` reads them with `at`, which throws if the list is shorter.
constexpr size_t FREE_TALK = 0;
constexpr size_t RANDOM_CHOICE = 1;

}  // namespace

VQ_REGISTER(ChooseMissionUI);

void ChooseMissionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, missionButtonContainer, missionButtonTemplate, lockedStrangerMissionButtonTemplate);
    VQ_REQUIRED(fields, lockedSlotMissionButtonTemplate, scrollRect, characterUI, homeButton, backButton, homeUI,
                backUI);
    VQ_REQUIRED(fields, sessionPromptUI, backgroundAlphaGroup, loadingIndicatorFadeUI);
    VQ_FIELDS(fields, staticMissionButtons);
    fields.SetMissingText("ChooseMissionUI cannot find required components");
}

void ChooseMissionUI::Created() {
    _fadeUI = Require<FadeUI>();
    Require<Canvas>()->SetEnabled(false);
    backgroundAlphaGroup->SetAlpha(0);

    Listen(SessionState::OnStartDrawMissions, [this](const SessionState::StartDrawMissionEventArgs& args) {
        HandleStartDrawMissions(args.CharacterInfo, args.ComingFromChooseCharacter);
    });
    Listen(SessionState::OnMissionsDrawn, [this](const SessionState::MissionsDrawnEventArgs& args) {
        HandleMissionsDrawn(args.DrawMissionsResponseDto);
    });
    Listen(SessionState::OnFinishChooseMission, &ChooseMissionUI::HandleFinishChooseMission);
    // Going back closes the screen just as a choice does.
    Listen(SessionState::OnBackToChooseCharacter, &ChooseMissionUI::HandleFinishChooseMission);
    Listen(homeButton->OnButtonClicked, &ChooseMissionUI::HandleHomeButtonClicked);
    Listen(backButton->OnButtonClicked, &ChooseMissionUI::HandleBackButtonClicked);
}

// Nothing is refitted until `UpdateList` has fitted the list once, and each fit stores its
// measurements, so the layout is rebuilt only when they change. The exit buttons come in along
// with the loading indicator, which lets the learner leave during a slow load.
void ChooseMissionUI::Update() {
    // The window may change shape at any time, and the prompt with it.
    if (_listFittedTo && *_listFittedTo != ListFit()) AdjustMissionListHeight();
    const bool isSlow = _loadMissionsStartedAt && Clock::RealTime() - *_loadMissionsStartedAt > LOADING_INDICATOR_DELAY;
    if (!isSlow || loadingIndicatorFadeUI->IsShown()) return;
    loadingIndicatorFadeUI->AnimateIn();
    AnimateInExitButtons();
}

Task<> ChooseMissionUI::HandleStartDrawMissions(ChooseCharacterUI::ChooseableCharacterInfo character,
                                                bool showBackButton) {
    // A screen that is fading away hears the next screen's draw too.
    if (_wasClosed) co_return;
    _isShown = true;
    _loadMissionsStartedAt = Clock::RealTime();
    OnStartDrawMissions.Raise();

    characterUI->Initialize(character);
    backButton->Self()->SetActive(showBackButton);
    homeButton->Self()->SetActive(!showBackButton);
    _fadeUI->ShowInstant();
    co_await Seconds(CHARACTER_DELAY);
    // The screen may have been closed during the delay, and the header must not come back then.
    if (_isShown) characterUI->AnimateIn();
}

// Turns the answer into cards and reveals them once the assets are there. The wait for assets
// follows `UpdateList` because building the cards asks for their icons.
Task<> ChooseMissionUI::HandleMissionsDrawn(DrawMissionsResponseDto missions) {
    if (!_isShown) {
        Log::Warning("ChooseMissionUI.HandleMissionsDrawn called but ChooseMissionUI is not shown");
        co_return;
    }
    _missions = std::move(missions);
    co_await UpdateList();
    co_await GameManager::Instance->AssetLoadingManager->WaitForAllAssetsLoaded();
    if (!_isShown) co_return;

    // Stops the clock before the indicator leaves; otherwise `Update` would still find the load
    // slow and could bring the indicator back.
    _loadMissionsStartedAt.reset();
    if (loadingIndicatorFadeUI->IsShown()) loadingIndicatorFadeUI->AnimateOut();
    OnShowMissions.Raise();
    co_await NextFrame();
    if (!_isShown) co_return;

    AnimateInBackground();
    sessionPromptUI->AnimateIn();
    co_await AnimateInMissionButtons();
    if (_isShown) AnimateInExitButtons();
}

// Both flags change before the first wait, so a reveal that is still running stops at its next
// check. Nothing sets `_wasClosed` back.
Task<> ChooseMissionUI::HandleFinishChooseMission() {
    _isShown = false;
    _wasClosed = true;
    OnEndDrawMissions.Raise();
    _loadMissionsStartedAt.reset();
    if (loadingIndicatorFadeUI->IsShown()) loadingIndicatorFadeUI->AnimateOut();

    backUI->AnimateOut();
    homeUI->AnimateOut();
    characterUI->AnimateOut();
    sessionPromptUI->AnimateOut();
    AnimateOutMissionButtons();
    // The parts get a head start of 0.2 seconds before the whole screen fades.
    co_await Seconds(FADE_AWAY_DELAY);
    _fadeUI->AnimateOut();
}

// An empty mission comes from the random card, and the pick is then made here among the available
// missions. `InitializeRandom` disables that card when there are none to pick from.
void ChooseMissionUI::HandleMissionSelected(const std::optional<MissionGameDto>& mission) {
    GameManager& game = *GameManager::Instance;
    game.HapticsManager->TriggerSelection();
    game.SessionState->HandleMissionSelected(mission ? *mission : Random::Pick(_missions.AvailableMissions));
    if (!mission) game.AudioManager->PlayMissionRedraw();
}

void ChooseMissionUI::HandleHomeButtonClicked() {
    GameManager::Instance->SessionState->OnSessionExited();
    // One use is enough, so further clicks are turned off while the session ends.
    homeButton->SetInteractable(false);
}

void ChooseMissionUI::HandleBackButtonClicked() {
    GameManager::Instance->SessionState->HandleBackFromChooseMission();
    backButton->SetInteractable(false);
}

// Rebuilds the listed cards but keeps the two fixed ones. With both fixed cards new, 3 missions, 2
// stranger missions and 1 locked slot, the work is spread over 2 + 3 + 2 + 1 = 8 frames.
Task<> ChooseMissionUI::UpdateList() {
    for (const Card& card : ListedCards()) card->Self()->DestroyNow();
    _missionButtons.clear();
    _lockedButtons.clear();
    // A copy, because `_missions` may be replaced while this coroutine waits, which would
    // invalidate the loops below.
    const DrawMissionsResponseDto missions = _missions;

    // The fixed cards outlive a rebuild. The check also keeps `Offer` from listening to the same
    // card twice, which would report one click as two choices.
    if (const Card freeTalk = staticMissionButtons.at(FREE_TALK); !freeTalk->IsInitialized()) {
        freeTalk->Initialize(missions.FreeTalkMission);
        Offer(freeTalk);
        co_await NextFrame();
    }
    if (const Card random = staticMissionButtons.at(RANDOM_CHOICE); !random->IsInitialized()) {
        random->InitializeRandom(!missions.AvailableMissions.empty());
        Offer(random);
        co_await NextFrame();
    }
    for (const MissionGameDto& mission : missions.AvailableMissions) {
        const Card card = AddCard(missionButtonTemplate, _missionButtons);
        card->Initialize(mission);
        Offer(card);
        co_await NextFrame();
    }
    // Locked cards are never offered, so nothing here listens to them.
    for (const MissionGameDto& mission : missions.StrangerLockedMissions) {
        AddCard(lockedStrangerMissionButtonTemplate, _lockedButtons)->InitializeStrangerLocked(mission);
        co_await NextFrame();
    }
    for (const LockedMissionSlotDto& slot : missions.LockedSlots) {
        AddCard(lockedSlotMissionButtonTemplate, _lockedButtons)->InitializeLocked(slot.TotalMissionLevelNeeded);
        co_await NextFrame();
    }

    // The fit rebuilds the layout, so it comes before the scroll position is set.
    AdjustMissionListHeight();
    scrollRect->SetNormalizedY(1);
}

// The copy is switched on explicitly, so the template itself can stay inactive in the scene.
ChooseMissionUI::Card ChooseMissionUI::AddCard(const Card& original, std::vector<Card>& list) {
    const Card card = list.emplace_back(Instantiate(original, missionButtonContainer));
    card->Self()->SetActive(true);
    return card;
}

void ChooseMissionUI::Offer(const Card& card) {
    Listen(card->OnMissionSelected, &ChooseMissionUI::HandleMissionSelected);
    card->Self()->SetActive(true);
}

// Packed into one vector only so that `Update` can compare all three values at once.
Vec3 ChooseMissionUI::ListFit() const {
    const Object& prompt = *sessionPromptUI->GetRectTransform();
    return {prompt.AnchoredY(), prompt.SizeDelta().y, scrollRect->Self()->Parent()->Height()};
}

// Puts the list under the prompt and gives it the remaining height. With the prompt at -100, 80
// high and at scale 1, the top is -100 - 40 - 30 = -170. A parent 1000 high leaves 830, and a list
// at scale 0.5 becomes 830 / 0.5 - 110 = 1550 high. The bottom offset is therefore in the list's
// own units, not the parent's.
void ChooseMissionUI::AdjustMissionListHeight() {
    _listFittedTo = ListFit();
    const Object& prompt = *sessionPromptUI->GetRectTransform();
    const float top = prompt.AnchoredY() - prompt.SizeDelta().y / 2 * prompt.LocalScale().x - MISSION_LIST_TOP_MARGIN;

    Object& list = *scrollRect->Self();
    const float room = list.Parent()->Height() - std::abs(top);
    list.SetAnchoredY(top);
    list.SetHeight(room / list.LocalScale().x - BOTTOM_OFFSET);
    Layout::Rebuild();
}

std::vector<ChooseMissionUI::Card> ChooseMissionUI::ListedCards() const {
    std::vector<Card> cards = _missionButtons;
    cards.insert(cards.end(), _lockedButtons.begin(), _lockedButtons.end());
    return cards;
}

void ChooseMissionUI::AnimateInBackground() {
    Animate(backgroundAlphaGroup, Prop::Alpha, 1, BACKGROUND_FADE_SECONDS).SetEase(Ease::Linear);
}

// Reveals the fixed cards together, then the listed ones in turn. Once a card lies below the
// viewport the pauses stop for good: with 10 cards of which 4 are visible, there are 4 pauses and
// the other 6 start in the same frame.
Task<> ChooseMissionUI::AnimateInMissionButtons() {
    for (const Card& card : staticMissionButtons) card->AnimateIn({});
    co_await Seconds(CARD_INTERVAL);

    bool isPastViewport = false;
    // `ListedCards` returns a copy, so the loop can wait even if the lists are cleared meanwhile;
    // references that are empty by then are skipped.
    for (const Card& card : ListedCards()) {
        if (!_isShown) co_return;
        if (!card) continue;
        if (!card->AnimateIn(scrollRect)) isPastViewport = true;
        if (!isPastViewport) co_await Seconds(CARD_INTERVAL + Random::Range(MIN_CARD_JITTER, MAX_CARD_JITTER));
    }
}

void ChooseMissionUI::AnimateOutMissionButtons() {
    // Goes through each group from its last card to its first, without pauses.
    for (const std::vector<Card>* cards : {&staticMissionButtons, &_missionButtons, &_lockedButtons}) {
        for (auto card = cards->rbegin(); card != cards->rend(); ++card) {
            if (*card) (*card)->AnimateOut();
        }
    }
}

// Both are started, but `HandleStartDrawMissions` has left only one of the two buttons active.
// After a slow load this runs twice, first from `Update` and again after the reveal.
void ChooseMissionUI::AnimateInExitButtons() {
    backUI->AnimateIn();
    homeUI->AnimateIn();
}

}  // namespace Velquor
