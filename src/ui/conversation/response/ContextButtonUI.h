#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class Graphic;

/// What the round buttons beside a text share: a click, a spinner and an active look. The authored colours are the
/// idle look. Template: reading/ContextButton.
class ContextButtonUI : public Component {
public:
    /// Takes the hover shade off a button that has moved away from under the pointer.
    void HideHover();

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetBackgroundActive(bool active) const;
    static void SetShown(Ref<Graphic> graphic, bool shown);
    /// Like `Require`, with the error that the button family reports for a missing component.
    template <class T>
    Ref<T> RequireComponent(Ref<T> found) const {
        if (!found) throw std::runtime_error(MissingComponentsText());
        return found;
    }
    virtual std::string MissingComponentsText() const { return TypeName() + " cannot find required components"; }

    Ref<Graphic> loadingSpinnerImage;
    Color activeForegroundColor = Color::White();

    Ref<ButtonUI> _button;

private:
    Ref<Graphic> backgroundImage;
    Color activeBackgroundColor = Color::White();

    Color _defaultBackgroundColor;
};

}  // namespace Velquor
