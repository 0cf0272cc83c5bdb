#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class Graphic;

/// Leads to the card for a suggestion of the learner's own, and is lit while that card waits for their words.
class AddCustomSuggestionButtonUI : public Component {
public:
    Event<Ref<AddCustomSuggestionButtonUI>> OnButtonClicked;

    void SetActive(bool isActive);
    /// Steps aside while the learner records: that recording's purpose is settled, and the talk button's lock hint
    /// rises where this button sits.
    void GiveWay(bool away);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Graphic> backgroundImage;
    Ref<Graphic> text;
    Ref<Graphic> icon;
    Color defaultBackgroundColor;
    Color activeBackgroundColor;
    Color defaultForegroundColor;
    Color activeForegroundColor;

    Ref<CanvasGroup> _alphaGroup;
    Tween _fade;
};

}  // namespace Velquor
