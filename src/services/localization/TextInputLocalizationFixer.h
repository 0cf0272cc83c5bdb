#pragma once

#include "engine/Engine.h"
#include "services/localization/Scripts.h"

namespace Velquor {

class InputField;
class TextField;

/// Turns an input field and its placeholder to the direction of the language that is typed into it. Beside an
/// `InputField` it finds all three references by itself.
class TextInputLocalizationFixer : public Component {
public:
    /// An empty code stands for the stored language of the fixer's type.
    void Fix(std::string_view languageCode = {}) { FixTextAndSettingsIfNecessary(languageCode); }
    void FixTextAndSettingsIfNecessary(std::string_view languageCode = {});

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    bool FindFields();

    Localizor::TextType type{};
    Ref<TextField> text;
    Ref<TextField> textPlaceholder;
    Ref<InputField> textInput;
    bool fixOnStart = true;
    std::string debugId;
};

}  // namespace Velquor
