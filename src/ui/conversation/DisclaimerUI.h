#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;
class FadeUI;
class Icon;
class TextLocalizationFixer;

/// Shows the notice that a mission names, from the start of the conversation until the character has said a line.
class DisclaimerUI : public Component {
private:
    struct Disclaimer {
        std::string key;
        /// Alternative wordings, in the table "Session".
        std::vector<std::string> localizationKeys;
        std::string icon;
        float maxDuration = 0;

        void Describe(Fields& fields) { VQ_FIELDS(fields, key, localizationKeys, icon, maxDuration); }
    };

    void Describe(Fields& fields) override;
    void Created() override;

    void HandleConversationStart();
    Task<> Show(Disclaimer disclaimer);

    Ref<Canvas> canvas;
    Ref<FadeUI> fadeUI;
    Ref<TextLocalizationFixer> disclaimerText;
    Ref<Icon> disclaimerIconImage;
    std::vector<Disclaimer> disclaimers;

    Tween _timeout;
};

}  // namespace Velquor
