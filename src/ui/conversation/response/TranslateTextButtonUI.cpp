/*
 * Requests a translation of the input field's text, writes it to the output field and tells
 * listeners when the translated state changes. A click goes through `SwitchTranslateOn` to
 * `TranslateText`, which answers from the cache or waits for the backend, and ends in
 * `ShowTranslation` and `SetActive`. While a request runs the button already looks active, but
 * `_isActive` changes only once there is a translation to show. The cache may be shared with other
 * holders through `SetExternalTranslationsCache`.
 */
#include "ui/conversation/response/TranslateTextButtonUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(TranslateTextButtonUI);

void TranslateTextButtonUI::Describe(Fields& fields) {
    ContextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, textTranslationInput, textTranslationOutput, iconTranslate);
    fields.SetMissingText("TranslateTextButtonUI is missing required references");
}

void TranslateTextButtonUI::Created() {
    ContextButtonUI::Created();
    _textLocalizationFixerTranslatedText = RequireComponent(textTranslationOutput->Find<TextLocalizationFixer>());
    // Must be read before `SetLayoutToActive` first recolours the icon, or the inactive look would
    // be lost.
    _defaultForegroundColor = iconTranslate->GetColor();
    Listen(_button->OnButtonClicked, [this] { SwitchTranslateOn(!_isActive); });
    // The cache is keyed by source text alone, so its entries would otherwise be served in the
    // previous language. This empties a shared cache for all its holders.
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] { _translationsCache->clear(); });
}

void TranslateTextButtonUI::SwitchTranslateOn(bool on) {
    // Keeps a second click from sending another request. `TranslateText` itself has no such check.
    if (_isLoading) return;
    OnTranslationButtonPressed.Raise();
    if (on) {
        TranslateText(textTranslationInput->Text());
    } else {
        SetActive(false);
    }
}

// Takes the text by value because the coroutine reads it again after the wait, when a caller's
// string may be gone.
Task<> TranslateTextButtonUI::TranslateText(std::string text) {
    textTranslationOutput->SetText({});
    if (const auto cached = _translationsCache->find(text); cached != _translationsCache->end()) {
        Log::Info("Using cached translation");
        ShowTranslation(cached->second);
        co_return;
    }

    Log::Info("Requesting translation");
    const Ref<PreferencesManager> preferences = GameManager::Instance->PreferencesManager;
    // Shows the active look ahead of the result. `_isActive` stays as it was, so a failure can
    // restore the look from it.
    SetLayoutToActive(true);
    SetLoading(true);
    // The source is in the language being learned, so the target language is passed as the one to
    // translate from.
    const auto response = co_await RequestTranslation(text, preferences->GetSelectedTargetLanguage(),
                                                      preferences->GetSelectedOriginLanguage());
    SetLoading(false);
    if (response.HasUnauthorizedError()) co_return;
    if (response.IsSuccess()) (*_translationsCache)[text] = response.Body;

    // The field may have been given another text during the wait. A late answer for the old one
    // stays in the cache for a later request, and the look falls back to the current state.
    if (response.IsSuccess() && textTranslationInput->Text() == text) {
        ShowTranslation(response.Body);
    } else {
        SetLayoutToActive(_isActive);
    }
}

Task<Response<TranslateTextResponseDto>> TranslateTextButtonUI::RequestTranslation(std::string text,
                                                                                   std::string fromLanguageCode,
                                                                                   std::string toLanguageCode) {
    co_return co_await GameManager::Instance->NetworkManager->Translate({text, fromLanguageCode, toLanguageCode})
        .Start();
}

void TranslateTextButtonUI::ShowTranslation(const TranslateTextResponseDto& translation) {
    Log::Info("Translation received: {}", translation.Translation);
    // The field is filled before the event goes out, so a host that fades the translation in finds
    // it complete. If the button is already active, only the text changes and no event is raised.
    _textLocalizationFixerTranslatedText->SetText(translation.Translation);
    SetActive(true);
}

void TranslateTextButtonUI::SetActive(bool active) {
    // The flag and the look are both up to date before listeners run. After
    // `SetActiveState(true)`, a call with true ends here, with neither look nor event.
    if (std::exchange(_isActive, active) == active) return;
    SetLayoutToActive(active);
    OnTranslationActiveChanged.Raise(active);
}

void TranslateTextButtonUI::SetLayoutToActive(bool active) {
    const Color foreground = active ? activeForegroundColor : _defaultForegroundColor;
    SetBackgroundActive(active);
    iconTranslate->SetColor(foreground);
    loadingSpinnerImage->SetColor(foreground);
}

void TranslateTextButtonUI::SetLoading(bool loading) {
    _isLoading = loading;
    SetShown(iconTranslate, !loading);
    SetShown(loadingSpinnerImage, loading);
}

}  // namespace Velquor
