#pragma once

#include "engine/text/TextField.h"

namespace Velquor {

/// Tweens single characters of a field. Whoever shows the text holds one, in a `std::optional` or `std::unique_ptr`;
/// when it goes, its tweens end and the characters return to their text's look. Each tween starts from where its
/// character then is. To read or set a value at once, use `TextField::EffectOf` and `TextField::ColorOf`.
class TextAnimator : public Owner {
public:
    explicit TextAnimator(Ref<TextField> field) : _field(field) {}
    ~TextAnimator() override;

    /// False for white space and for an index outside the text.
    bool IsVisible(int index) const;

    Tween AnimateColor(int index, Color to, float duration);
    Tween AnimateAlpha(int index, float to, float duration);
    Tween AnimateScale(int index, float to, float duration);
    Tween AnimateRotation(int index, float degrees, float duration);
    Tween AnimateOffset(int index, Vec2 to, float duration);

private:
    template <class Getter, class Setter, class Value>
    Tween Start(Getter get, Setter set, Value to, float duration);
    template <class Value>
    Tween AnimateEffect(int index, Value CharacterEffect::* member, Value to, float duration);

    Ref<TextField> _field;
};

}  // namespace Velquor
