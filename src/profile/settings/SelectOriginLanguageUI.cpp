/*
 * A popup lists the languages that the interface can use and switches to the one tapped. The list
 * is fetched when none is kept yet, while the rows are rebuilt at each opening from the kept data.
 * A choice takes effect locally first; the popup then closes and the profile update goes to the
 * backend, where a refusal can bring the previous language back. Listeners for the change are
 * notified after that exchange has ended.
 */
#include "profile/settings/SelectOriginLanguageUI.h"

#include "app/GameManager.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Build.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Image.h"
#include "profile/settings/ChangeOriginLanguageButtonUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/badges/people/LanguageFlagsContainer.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/util/DevStatusIndicatorNewUI.h"

namespace Velquor {
namespace {

// A language still in development is offered in debug builds alone, and no language is offered
// without a locale to show it in.
bool IsOffered(const LanguageGameDto& language) {
    return (language.OriginDevStatus != DevStatus::Dev || Build::IsDebug()) &&
           LocalizationManager::HasLocaleForLanguageCode(language.Iso6391LanguageCode);
}

std::string LocalizedName(const LanguageGameDto& language) {
    return Localizor::Text("Languages", language.ShortName);
}

}  // namespace

VQ_REGISTER(SelectOriginLanguageUI);

void SelectOriginLanguageUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, flagsDataContainer, closeButton, loadingContentUI, listContainer, listElementTemplate,
                scrollContent);
}

void SelectOriginLanguageUI::Created() {
    _popupUI = Require<PopupUI>();
    Listen(_popupUI->OnBackgroundClicked, &SelectOriginLanguageUI::Hide);
    Listen(closeButton->OnButtonClicked, &SelectOriginLanguageUI::Hide);
    Listen(ChangeOriginLanguageButtonUI::OnChangeOriginLanguageClicked,
           &SelectOriginLanguageUI::OnChangeOriginLanguageClicked);
}

void SelectOriginLanguageUI::FirstFrame() {
    scrollContent->SetAnchoredY(0);
}

void SelectOriginLanguageUI::Show() {
    // The popup's own state decides, so a repeated call sends no second report to analytics.
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerChangeOriginLanguageOpened();
}

void SelectOriginLanguageUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerChangeOriginLanguageClosed();
}

void SelectOriginLanguageUI::OnChangeOriginLanguageClicked() {
    if (_languageData) {
        // Built anew even from kept data, because the names and the marked row depend on the
        // language now selected.
        UpdateLanguageList(_languageData->OriginLanguages);
        loadingContentUI->SetLoadingInstant(false);
    } else {
        LoadLanguageData();
    }
    Show();
}

Task<> SelectOriginLanguageUI::LoadLanguageData() {
    // The exchange returns the old flag, so a second click during a load ends here instead of
    // sending another request.
    if (std::exchange(_isLoadingLanguageData, true)) co_return;
    loadingContentUI->SetLoading(true);
    const auto response = co_await GameManager::Instance->NetworkManager->GetLanguages().Start();
    if (response.IsSuccess()) {
        _languageData = response.Body;
        UpdateLanguageList(response.Body.OriginLanguages);
    } else {
        // A sheet without languages offers nothing; the next opening asks again.
        Hide();
    }
    loadingContentUI->SetLoading(false);
    _isLoadingLanguageData = false;
}

Task<> SelectOriginLanguageUI::UpdateLanguageList(std::vector<LanguageGameDto> languages) {
    listElementTemplate->SetActive(false);
    // The template is a child of this container, so it is spared; the new rows are copied from it.
    listContainer->DestroyChildren(listElementTemplate);

    std::erase_if(languages, std::not_fn(IsOffered));
    const auto comesFirst = [](const std::string& a, const std::string& b) {
        return Strings::CompareOrdinal(a, b) < 0;
    };
    // Sorted by the name shown, by character code rather than by a language's alphabet: an initial
    // "É" comes after "Z".
    std::ranges::sort(languages, comesFirst, LocalizedName);
    for (const LanguageGameDto& language : languages) AddRow(language, LocalizedName(language));

    co_await NextFrame();
    scrollContent->SetAnchoredY(0);
}

void SelectOriginLanguageUI::AddRow(const LanguageGameDto& language, const std::string& localizedName) {
    const Ref<Object> row = Instantiate(listElementTemplate, listContainer);
    const Ref<Object> texts = row->FindChild("ContentWrapper/TextWrapper");
    const std::string originLanguage = GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage();
    texts->FindChild("LabelLocalized")->Find<TextLocalizationFixer>()->SetText(localizedName, originLanguage);

    // With English selected, German shows as "German" and "Deutsch", while English would repeat
    // itself and gets one label.
    const bool namesDiffer = !Strings::EqualsIgnoreCase(localizedName, language.NativeName);
    const Ref<Object> nativeLabel = texts->FindChild("LabelNative");
    nativeLabel->SetActive(namesDiffer);
    texts->FindChild("LabelSeparator")->SetActive(namesDiffer);
    if (namesDiffer) nativeLabel->Find<TextLocalizationFixer>()->SetText(language.NativeName, language.ShortName);

    const Ref<Image> icon = row->FindChild("ContentWrapper/Flag/Icon")->Find<Image>();
    icon->SetSprite(flagsDataContainer->GetFlagForShortName(language.ShortName));
    // A language without a flag hides the icon's image instead of showing an empty one.
    icon->SetEnabled(static_cast<bool>(icon->GetSprite()));
    if (const auto status = row->FindInChildren<DevStatusIndicatorNewUI>(Inactive::Include))
        status->UpdateAccordingToDevStatus(language.OriginDevStatus);

    // The language in use is marked, where the row has the marks for it.
    for (const char* mark : {"Current", "CurrentRing"}) {
        if (const Ref<Object> shown = row->FindChild(mark)) shown->SetActive(language.ShortName == originLanguage);
    }

    // The code is copied into the handler, since the language belongs to a list that is gone by
    // the time of a click.
    Listen(row->Find<Button>()->OnClick, [this, code = language.ShortName] { OnSelectLanguage(code); });
    row->SetActive(true);
}

Task<> SelectOriginLanguageUI::OnSelectLanguage(std::string languageCode) {
    // On success nothing here ends the loading display; the next opening does so when it uses the
    // kept data.
    loadingContentUI->SetLoading(true);
    // Read before the switch, which replaces it, so that a refusal has a language to return to.
    const std::string previous = GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage();
    if (co_await GameManager::Instance->LocalizationManager->SetOriginLanguage(languageCode)) {
        // Not awaited, so the popup closes without waiting for the backend's reply.
        UpdateProfileOriginLanguage(languageCode, previous);
        co_return Hide();
    }
    loadingContentUI->SetLoading(false);
    Log::Error("Failed to set origin language to: {}", languageCode);
    GameManager::Instance->ErrorManager->ThrowNewError({}, "Failed to set origin language");
}

Task<> SelectOriginLanguageUI::UpdateProfileOriginLanguage(std::string languageCode, std::string previous) {
    const UpdateGameMenuProfileDto update{.OriginLanguageShortName = languageCode};
    const auto response = co_await GameManager::Instance->NetworkManager->UpdateProfile(update).Start();
    // The interface speaks the language that the backend keeps for the learner. A reply that went missing leaves the
    // new one, which the backend may well have stored.
    if (response.WasRefused() && !AuthHelper::HasLoginTakenOver(response))
        co_await GameManager::Instance->LocalizationManager->SetOriginLanguage(previous);
    // Raised whether the new language stayed or the previous one came back.
    GameManager::Instance->ProfileManager->NotifyOriginLanguageUpdated();
}

}  // namespace Velquor
