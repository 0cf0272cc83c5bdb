#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class LanguageFlagsContainer;
class TextLocalizationFixer;

/// Shows the interface's language, and asks for the popup that changes it.
class ChangeOriginLanguageButtonUI : public Component {
public:
    static inline Event<> OnChangeOriginLanguageClicked;

    /// An empty code changes nothing.
    void UpdateContent(std::string_view languageCode);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { ShowCurrentLanguage(); }

    void ShowCurrentLanguage();

    Ref<LanguageFlagsContainer> flagsData;
    Ref<Image> originLanguageFlagImage;
    Ref<TextLocalizationFixer> originLanguageLabel;
};

}  // namespace Velquor
