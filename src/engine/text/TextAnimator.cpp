/*
 * Turns each animation of one character into a getter and a setter, from which Start builds a
 * tween tied to the handles of both the animator and the field. The tweens leave the layout alone
 * and write into the field's effects, which it reads while drawing.
 */
#include "engine/text/TextAnimator.h"

namespace Velquor {

TextAnimator::~TextAnimator() {
    // Clears all effects of the field, including any that were set directly through EffectOf.
    if (_field) _field->ClearEffects();
}

bool TextAnimator::IsVisible(int index) const {
    return index >= 0 && index < _field->CharacterCount() && _field->Info().Characters()[index].isVisible;
}

template <class Getter, class Setter, class Value>
Tween TextAnimator::Start(Getter get, Setter set, Value to, float duration) {
    return Tween::Start(Handle(), _field.Handle(), duration, [=]() -> Tween::Step {
        // The start value is read when this inner step is made, not when the Animate method is
        // called.
        return [=, from = get()](float progress) { set(Blend(from, to, progress)); };
    });
}

template <class Value>
Tween TextAnimator::AnimateEffect(int index, Value CharacterEffect::* member, Value to, float duration) {
    // Reading through EffectOf adds a default entry when the character has none, so scale starts
    // from 1 and rotation from 0.
    return Start([=, this] { return _field->EffectOf(index).*member; },
                 [=, this](Value value) { _field->EffectOf(index).*member = value; }, to, duration);
}

Tween TextAnimator::AnimateColor(int index, Color to, float duration) {
    return Start([=, this] { return _field->ColorOf(index); },
                 [=, this](Color color) { _field->EffectOf(index).color = color; }, to, duration);
}

Tween TextAnimator::AnimateAlpha(int index, float to, float duration) {
    // Each step reads the colour afresh and replaces only its alpha, so a colour tween on the same
    // character keeps its hue.
    return Start([=, this] { return _field->ColorOf(index).a; },
                 [=, this](float alpha) { _field->EffectOf(index).color = _field->ColorOf(index).WithAlpha(alpha); },
                 to, duration);
}

Tween TextAnimator::AnimateScale(int index, float to, float duration) {
    return AnimateEffect(index, &CharacterEffect::scale, to, duration);
}

Tween TextAnimator::AnimateRotation(int index, float degrees, float duration) {
    return AnimateEffect(index, &CharacterEffect::rotation, degrees, duration);
}

Tween TextAnimator::AnimateOffset(int index, Vec2 to, float duration) {
    return AnimateEffect(index, &CharacterEffect::offset, to, duration);
}

}  // namespace Velquor
