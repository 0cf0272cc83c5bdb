/*
 * Runs the screen on which the learner picks a character. SessionState events drive it: starting
 * or returning rebuilds the cards and launches Reveal, ending animates everything out, and a
 * redraw removes the cards. LateUpdate lays the cards out every frame and so gives them the ideal
 * positions that their animations need. The card list is shared by all of this, and gets sorted
 * again each frame. _transition holds the one running sequence of waits, which is stopped before
 * another is started.
 */
#include "conversation/choosing/ChooseCharacterUI.h"

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"
#include "conversation/choosing/ChooseCharacterButtonUI.h"
#include "conversation/choosing/ChooseCharacterLevelInfoUI.h"
#include "conversation/choosing/ReDrawCharactersButtonUI.h"
#include "conversation/choosing/SessionBackButtonUI.h"
#include "conversation/choosing/SessionPromptUI.h"
#include "conversation/session/SessionState.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float RETURN_DELAY = 0.3f;
constexpr float CARDS_DELAY = 0.6f;
constexpr float FLY_IN_SECONDS = 1;
constexpr float CARD_INTERVAL = 0.08f;
constexpr float MIN_CARD_JITTER = 0.01f;
constexpr float MAX_CARD_JITTER = 0.05f;
constexpr float FADE_AWAY_DELAY = 0.4f;
constexpr float CARD_MARGIN = 15;
// Slightly lower than the card's own offset of 2, so a card flies out from just below the point
// that it hangs over.
constexpr Vec3 HEAD_OFFSET{0, 1.8f, 0};

Ref<Camera> ActiveCamera() {
    return GameManager::Instance->CameraManager->GetActiveCameraMain();
}

/// Empty once the character is gone, which can happen before the screen is.
Ref<Object> CharacterOf(Ref<ChooseCharacterButtonUI> card) {
    return card->GetCharacterInfo().CharacterSceneObject;
}

bool IsPlaced(Ref<ChooseCharacterButtonUI> card) {
    // The order matters, because each later test dereferences the card. A card that passes can be
    // given to ScreenPointOf, which needs the character, and to the animations, which throw
    // without an ideal position.
    return card && CharacterOf(card) && card->HasIdealPosition();
}

/// The lower bound is tested first, and the upper one only when the lower one does not apply: a card larger than its
/// area keeps to the area's upper edge.
float Clamp(float value, float lower, float upper) {
    if (value < lower) return lower;
    return value > upper ? upper : value;
}

Vec2 ScreenPointOf(Ref<ChooseCharacterButtonUI> card, Vec3 offset) {
    return ActiveCamera()->WorldToScreenPoint(CharacterOf(card)->Position() + offset);
}

}  // namespace

VQ_REGISTER(ChooseCharacterUI);

void ChooseCharacterUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, characterButtonTemplate, characterButtonContainer, levelInfoUI, sessionPromptUI);
    VQ_REQUIRED(fields, homeButton, sessionBackButton, reDrawCharactersButton);
    VQ_FIELDS(fields, characterButtonsSafeArea);
    fields.SetMissingText("ChooseCharacterUI cannot find required components");
}

void ChooseCharacterUI::Created() {
    _fadeUI = Require<FadeUI>();
    _canvas = Require<Canvas>();
    _canvas->SetEnabled(false);

    using Characters = std::vector<ChooseableCharacterInfo>;
    // The second delay counts from the end of the first: the prompt and the cards follow after 0.6
    // s here, and after 0.3 + 0.6 = 0.9 s on a return.
    Listen(SessionState::OnChooseCharactersStart, [this](const Characters& all) { Initialize(all, 0, CARDS_DELAY); });
    Listen(SessionState::OnChooseCharactersAgain,
           [this](const Characters& all) { Initialize(all, RETURN_DELAY, CARDS_DELAY); });
    Listen(SessionState::OnChooseCharacterEnd, &ChooseCharacterUI::AnimateOut);
    Listen(SessionState::OnStartReDrawCharacters, &ChooseCharacterUI::HandleReDrawButtonClicked);
    Listen(homeButton->OnButtonClicked, &ChooseCharacterUI::HandleHomeButtonClicked);
}

void ChooseCharacterUI::LateUpdate() {
    if (!_characterButtons.empty()) LayOutCards();
}

void ChooseCharacterUI::Initialize(std::vector<ChooseableCharacterInfo> chooseableCharacters,
                                   float delayBeforeLevelInfo, float delayBeforeCharacterButtons) {
    // A Reveal that is still waiting would otherwise go on with the cards that UpdateList is about
    // to destroy.
    _transition.Stop();
    _availableCharacters = std::move(chooseableCharacters);
    UpdateList();

    const SessionState& session = *GameManager::Instance->SessionState;
    // The value call throws without an active session, so the events must arrive while there is
    // one.
    levelInfoUI->Initialize(session.GetActiveSession().value().Level, session.GetCurrentCity(),
                            session.GetCurrentCityWeatherInfo());
    _fadeUI->ShowInstant();
    _transition = Reveal(delayBeforeLevelInfo, delayBeforeCharacterButtons);
}

void ChooseCharacterUI::AnimateOut() {
    HideSurroundings();
    AnimateOutCharacterButtons();
    _transition = FadeAway();
}

void ChooseCharacterUI::HandleReDrawButtonClicked() {
    // Stops a running Reveal before its cards go. The cards vanish at once here, and the screen
    // itself does not fade.
    HideSurroundings();
    DestroyCards();
}

void ChooseCharacterUI::HandleHomeButtonClicked() {
    GameManager::Instance->SessionState->OnSessionExited();
    // Keeps a second click from exiting the session twice.
    homeButton->SetInteractable(false);
}

void ChooseCharacterUI::HandleCharacterSelected(const ChooseableCharacterInfo& info) {
    GameManager::Instance->SessionState->HandleCharacterSelected(info);
}

Task<> ChooseCharacterUI::Reveal(float delayBeforeLevelInfo, float delayBeforeCharacterButtons) {
    co_await Seconds(delayBeforeLevelInfo);
    levelInfoUI->AnimateIn();
    co_await Seconds(delayBeforeCharacterButtons);
    sessionPromptUI->AnimateIn();

    // The list is sorted anew between two cards.
    const std::vector<Card> cards = _characterButtons;
    for (const Card& card : cards) {
        // A character can disappear while the loop waits. Its card is skipped without a pause and
        // stays invisible.
        if (!IsPlaced(card)) continue;
        card->AnimateInFromPoint(ScreenPointOf(card, HEAD_OFFSET), FLY_IN_SECONDS);
        // Cards start about 0.09 to 0.13 s apart, far less than the 1 s of a flight, so several
        // are in the air together.
        co_await Seconds(CARD_INTERVAL + Random::Range(MIN_CARD_JITTER, MAX_CARD_JITTER));
    }

    sessionBackButton->AnimateIn();
    reDrawCharactersButton->Initialize(0, true);
    reDrawCharactersButton->AnimateIn();
}

Task<> ChooseCharacterUI::FadeAway() {
    // The wait leaves the cards time to fade before the whole screen does.
    co_await Seconds(FADE_AWAY_DELAY);
    _fadeUI->AnimateOut();
}

void ChooseCharacterUI::HideSurroundings() {
    _transition.Stop();
    sessionPromptUI->AnimateOut();
    sessionBackButton->AnimateOut();
    reDrawCharactersButton->AnimateOut();
    levelInfoUI->AnimateOut();
}

void ChooseCharacterUI::UpdateList() {
    characterButtonTemplate->Self()->SetActive(false);
    DestroyCards();
    for (const ChooseableCharacterInfo& character : _availableCharacters) {
        const Card card = Instantiate(characterButtonTemplate, characterButtonContainer);
        card->Initialize(character);
        Listen(card->OnCharacterSelected, &ChooseCharacterUI::HandleCharacterSelected);
        _characterButtons.push_back(card);
        // The copy is turned on only after it has been filled and its event is being listened to.
        card->Self()->SetActive(true);
    }
}

void ChooseCharacterUI::DestroyCards() {
    // The exchange empties the member before the first card is destroyed, so the list never holds
    // a destroyed one.
    for (const Card& card : std::exchange(_characterButtons, {})) {
        StopListening(card->OnCharacterSelected);
        card->Self()->Destroy();
    }
}

void ChooseCharacterUI::AnimateOutCharacterButtons() {
    for (auto card = _characterButtons.rbegin(); card != _characterButtons.rend(); ++card) {
        if (IsPlaced(*card)) (*card)->AnimateOutToPoint(ScreenPointOf(*card, HEAD_OFFSET));
    }
}

void ChooseCharacterUI::LayOutCards() {
    const Vec3 eye = ActiveCamera()->Self()->Position();
    // Sorts the nearest card first. Cards that lost their character count as infinitely far and
    // gather at the end, where the loop below stops. The sort is stable so that cards at equal
    // distance do not swap places from frame to frame.
    std::ranges::stable_sort(_characterButtons, {}, [eye](const Card& card) {
        return CharacterOf(card) ? glm::distance(eye, CharacterOf(card)->Position())
                                 : std::numeric_limits<float>::max();
    });

    // Converts canvas units to screen pixels: at a scale factor of 2 the margin is 30 pixels.
    const float margin = CARD_MARGIN * _canvas->ScaleFactor();
    const Rect area = CardArea(margin);
    const int count = static_cast<int>(_characterButtons.size());
    for (int index = 0; index < count && CharacterOf(_characterButtons[index]); ++index) {
        const Card& card = _characterButtons[index];
        // With three cards the nearest gets sibling index 2 and the farthest 0, so nearer cards
        // are drawn over farther ones.
        const int nearestOnTop = count - 1 - index;
        if (card->Self()->SiblingIndex() != nearestOnTop) card->Self()->SetSiblingIndex(nearestOnTop);

        const Vec2 half = SizeOf(card) / 2.f;
        // Adding half the height puts the card's lower edge, not its centre, on the point above
        // the character.
        const Vec2 wanted = ScreenPointOf(card, ChooseCharacterButtonUI::GetCharacterOffset()) + Vec2(0, half.y);
        const Vec2 lower = area.min + half;
        const Vec2 upper = area.min + area.size - half;
        Vec2 position(Clamp(wanted.x, lower.x, upper.x), Clamp(wanted.y, lower.y, upper.y));
        // Has to be stored before the loop, since IsOverlapping reads the ideal position and not
        // the local variable.
        card->SetIdealPosition(position);
        // Each rise clears one nearer card for good, and may lead onto another one. A card only ever rises, so that
        // clearing a lower card never brings it back down onto a higher one.
        for (bool hasRisen = true; hasRisen;) {
            hasRisen = false;
            // Only nearer cards, which are already placed, are tested. The nearest card thus keeps
            // its place and farther ones give way.
            for (const Card& nearer : std::span(_characterButtons).first(index)) {
                if (!IsOverlapping(card, nearer, margin)) continue;
                // With a nearer card at y 300, both cards 100 high and a margin of 10, the new
                // centre is 300 + 50 + 50 + 10 = 410.
                const float above = nearer->GetIdealPosition().y + SizeOf(nearer).y / 2 + half.y + margin;
                // Guarantees that each pass of the outer loop has a real rise behind it. Without
                // this, rounding could report an overlap at an unchanged height and the loop would
                // never end.
                if (above <= position.y) continue;
                position.y = above;
                card->SetIdealPosition(position);
                hasRisen = true;
            }
        }
    }
}

Rect ChooseCharacterUI::CardArea(float margin) const {
    // A safe area is used as it is, without the margin. Otherwise a screen 1000 pixels wide with a
    // margin of 30 gives 30 to 970.
    if (characterButtonsSafeArea) return UiSpace::ScreenRect(*characterButtonsSafeArea);
    return {Vec2(margin), UiSpace::Screen().size - 2 * margin};
}

Vec2 ChooseCharacterUI::SizeOf(const Card& card) const {
    return card->GetRect()->SizeDelta() * _canvas->ScaleFactor() * Vec2(card->GetRect()->LocalScale());
}

/// Cards side by side do not overlap, whatever their heights: only they are raised that would cover each other.
bool ChooseCharacterUI::IsOverlapping(const Card& buttonA, const Card& buttonB, float margin) const {
    const Vec2 distance = glm::abs(Vec2(buttonA->GetIdealPosition()) - Vec2(buttonB->GetIdealPosition()));
    const Vec2 room = (SizeOf(buttonA) + SizeOf(buttonB)) / 2.f + margin;
    // Both axes must be too close, and the comparison is strict: a card raised to exactly the
    // required distance counts as clear.
    return distance.x < room.x && distance.y < room.y;
}

}  // namespace Velquor
