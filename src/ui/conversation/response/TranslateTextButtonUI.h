#pragma once

// A button that translates a field from the target language into the interface's, and switches back. It only fills
// the output field: its host answers `OnTranslationActiveChanged`, usually through a `TranslateStateUI`. The template
// reading/TranslateButton has the looks; its comment shows the line that adds this class or a subclass. Main thread.

#include <unordered_map>

#include "backend/Response.h"
#include "records/vocabulary/Translation.h"
#include "ui/conversation/response/ContextButtonUI.h"

namespace Velquor {

class TextField;
class TextLocalizationFixer;

class TranslateTextButtonUI : public ContextButtonUI {
public:
    /// By source text.
    using TranslationsCache = std::unordered_map<std::string, TranslateTextResponseDto>;

    /// Also when a translation switches on by itself.
    static inline Event<> OnTranslationButtonPressed;

    Event<bool> OnTranslationActiveChanged;

    /// A translation that arrives when the input field holds another text is cached, but not shown.
    Task<> TranslateText(std::string text);

    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    /// These two set the look alone and the flag alone, for a list that restores a row.
    void SetLayoutToActive(bool active);
    void SetActiveState(bool active) { _isActive = active; }
    void SetExternalTranslationsCache(std::shared_ptr<TranslationsCache> cache) {
        _translationsCache = std::move(cache);
    }

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    std::string MissingComponentsText() const override {
        return "TranslateTextButtonUI cannot find required components";
    }
    void SwitchTranslateOn(bool on);
    void SetLoading(bool loading);

private:
    virtual Task<Response<TranslateTextResponseDto>> RequestTranslation(std::string text, std::string fromLanguageCode,
                                                                        std::string toLanguageCode);
    void ShowTranslation(const TranslateTextResponseDto& translation);

    Ref<TextField> textTranslationInput;
    Ref<TextField> textTranslationOutput;
    Ref<Graphic> iconTranslate;

    Ref<TextLocalizationFixer> _textLocalizationFixerTranslatedText;
    std::shared_ptr<TranslationsCache> _translationsCache = std::make_shared<TranslationsCache>();
    Color _defaultForegroundColor;
    bool _isActive = false;
    bool _isLoading = false;
};

}  // namespace Velquor
