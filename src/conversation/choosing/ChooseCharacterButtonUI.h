#pragma once

#include "conversation/choosing/ChooseCharacterUI.h"
#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class CharacterInfoUI;

/// The card above a character's head. Positions are screen pixels, and mean the card's centre.
class ChooseCharacterButtonUI : public Component {
public:
    using ChooseableCharacterInfo = ChooseCharacterUI::ChooseableCharacterInfo;

    Event<ChooseableCharacterInfo> OnCharacterSelected;

    /// The card stays invisible until it flies in.
    void Initialize(ChooseableCharacterInfo characterInfo);
    const ChooseableCharacterInfo& GetCharacterInfo() const { return _characterInfo; }
    Ref<Object> GetRect() const { return rectTransform; }
    /// From the character's feet to the point that the card hangs over.
    static Vec3 GetCharacterOffset() { return {0, 2, 0}; }

    /// Where the card stands whenever it is not flying in.
    void SetIdealPosition(Vec2 position) { _idealPosition = position; }
    bool HasIdealPosition() const { return _idealPosition.has_value(); }
    /// This and the two animations throw while there is no ideal position.
    Vec2 GetIdealPosition() const { return _idealPosition.value(); }
    void AnimateInFromPoint(Vec2 screenPoint, float animDuration);
    /// The card shrinks where it stands.
    void AnimateOutToPoint(Vec2 screenPoint);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;

    void HandleClick();
    void SetInteractable(bool isInteractable);

    Ref<Object> rectTransform;
    Ref<Object> scaleEffectRect;
    Ref<CanvasGroup> alphaGroup;
    Ref<CharacterInfoUI> characterInfoUI;

    Ref<ButtonUI> _buttonUI;
    ChooseableCharacterInfo _characterInfo;
    std::optional<Vec2> _idealPosition;
    Vec2 _targetPosition{0};
    bool _isAnimatingPosition = false;
    Sequence _animationSequence;
};

}  // namespace Velquor
