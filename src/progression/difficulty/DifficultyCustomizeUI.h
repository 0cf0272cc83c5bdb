#pragma once

#include "engine/Engine.h"
#include "records/progress/Difficulty.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class PopupUI;
class TextField;
class TextLocalizationFixer;

/// The popup that lists the options of one difficulty setting, and saves the one that is chosen.
class DifficultyCustomizeUI : public Component {
public:
    /// Before the backend is told.
    static inline Event<DifficultySettingType, int> OnCustomizeOptionSelected;
    /// The backend has accepted it. Carries the new total score modifier.
    static inline Event<float> OnCustomizeOptionApplied;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OnChangeOptionClicked(const DifficultySettingDto& setting);
    void Show();
    void Hide();
    void SetupList();
    void SetupRow(ButtonUI& row, const DifficultySettingsOptionDto& option);
    /// Once the rows are laid out: the wrapper takes the height of the header and the rows, and the rows show.
    Task<> FitWrapper();
    Task<> OnSelectOption(DifficultySettingType setting, int option);

    Ref<ButtonUI> closeButton;
    /// Loading until the first list is built, and never again.
    Ref<LoadingContentUI> loadingContentUI;
    /// Inactive, with the children ContentWrapper/LabelLocalized and ContentWrapper/ScoreMultiplier.
    Ref<ButtonUI> listElementTemplate;
    Ref<TextField> titleLabel;
    Ref<TextLocalizationFixer> titleFixer;
    /// Holds the header and the rows, and is as tall as the two.
    Ref<Object> wrapperContent;
    Ref<Object> header;
    Ref<Object> content;

    Ref<PopupUI> _popupUI;
    std::optional<DifficultySettingDto> _difficultySettingDto;
};

}  // namespace Velquor
