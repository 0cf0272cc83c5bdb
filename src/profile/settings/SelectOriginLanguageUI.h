#pragma once

#include "engine/Engine.h"
#include "records/language/Language.h"

namespace Velquor {

class ButtonUI;
class LanguageFlagsContainer;
class LoadingContentUI;
class PopupUI;

/// The popup that switches the interface's language. Any `ChangeOriginLanguageButtonUI` opens it.
class SelectOriginLanguageUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void OnChangeOriginLanguageClicked();
    Task<> LoadLanguageData();
    Task<> UpdateLanguageList(std::vector<LanguageGameDto> languages);
    void AddRow(const LanguageGameDto& language, const std::string& localizedName);
    Task<> OnSelectLanguage(std::string languageCode);
    /// Goes back to the previous language when the backend refuses the new one.
    static Task<> UpdateProfileOriginLanguage(std::string languageCode, std::string previous);

    Ref<LanguageFlagsContainer> flagsDataContainer;
    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> listContainer;
    /// A hidden child of the container.
    Ref<Object> listElementTemplate;
    Ref<Object> scrollContent;

    Ref<PopupUI> _popupUI;
    bool _isLoadingLanguageData = false;
    std::optional<GameMenuLanguagesResponseDto> _languageData;
};

}  // namespace Velquor
