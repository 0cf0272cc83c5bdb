#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Graphic;

/// Leads to the card for a suggestion of the learner's own, and is lit while that card waits for their words.
class AddCustomSuggestionButtonUI : public Component {
public:
    Event<Ref<AddCustomSuggestionButtonUI>> OnButtonClicked;

    void SetActive(bool isActive);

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
};

}  // namespace Velquor
