#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

class ButtonUI;
class Canvas;
class ChooseCharacterButtonUI;
class ChooseCharacterLevelInfoUI;
class FadeUI;
class ReDrawCharactersButtonUI;
class SessionBackButtonUI;
class SessionPromptUI;
class Spot;

/// Keeps a card above the head of each character whom the learner may talk to. `SessionState` makes and destroys the
/// screen, drives it through its events and is told of each choice.
class ChooseCharacterUI : public Component {
public:
    /// A character whom the learner may choose. One who was not placed has neither object nor spot.
    struct ChooseableCharacterInfo {
        SessionCharacterInfoDto CharacterInfo;
        Ref<Object> CharacterSceneObject;
        Ref<Velquor::Spot> Spot;
    };

    /// Each of these three ends what is left of the one before.
    void Initialize(std::vector<ChooseableCharacterInfo> chooseableCharacters, float delayBeforeLevelInfo,
                    float delayBeforeCharacterButtons);
    void AnimateOut();
    void HandleReDrawButtonClicked();

private:
    using Card = Ref<ChooseCharacterButtonUI>;

    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;

    void HandleHomeButtonClicked();
    void HandleCharacterSelected(const ChooseableCharacterInfo& info);

    Task<> Reveal(float delayBeforeLevelInfo, float delayBeforeCharacterButtons);
    Task<> FadeAway();
    void HideSurroundings();
    void UpdateList();
    void DestroyCards();
    void AnimateOutCharacterButtons();

    void LayOutCards();
    /// These three are in screen pixels.
    Rect CardArea(float margin) const;
    Vec2 SizeOf(const Card& card) const;
    /// By height alone, so that no two cards share a row.
    bool IsOverlapping(const Card& buttonA, const Card& buttonB, float margin) const;

    Ref<ChooseCharacterButtonUI> characterButtonTemplate;
    Ref<Object> characterButtonContainer;
    /// Without it the cards keep a margin from the screen's edges.
    Ref<Object> characterButtonsSafeArea;
    Ref<ChooseCharacterLevelInfoUI> levelInfoUI;
    Ref<SessionPromptUI> sessionPromptUI;
    Ref<ButtonUI> homeButton;
    Ref<SessionBackButtonUI> sessionBackButton;
    Ref<ReDrawCharactersButtonUI> reDrawCharactersButton;

    Ref<FadeUI> _fadeUI;
    Ref<Canvas> _canvas;
    std::vector<ChooseableCharacterInfo> _availableCharacters;
    /// The nearest character's comes first.
    std::vector<Card> _characterButtons;
    Task<> _transition;
};

}  // namespace Velquor
