#pragma once

#include "engine/Engine.h"

namespace Velquor {

class FadeUI;
class TextField;
class TextLocalizationFixer;
class TutorialHintCanvasController;

/// Shows one of several entries of a string table, and draws again whenever its panel or hint is shown.
class RandomLocalizedText : public Component {
public:
    void SetRandomString();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { SetRandomString(); }

    std::string table;
    std::vector<std::string> localizedTextKeys;
    Ref<TextField> text;
    Ref<TextLocalizationFixer> textLocalizationFixer;
    Ref<TutorialHintCanvasController> optionalTutorialHintCanvasController;
    Ref<FadeUI> optionalFadeUI;
};

}  // namespace Velquor
