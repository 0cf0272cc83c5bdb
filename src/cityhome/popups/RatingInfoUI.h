#pragma once

#include "conversation/session/SessionSummaryState.h"
#include "engine/Engine.h"
#include "engine/text/StringTables.h"

namespace Velquor {

class ButtonUI;
class Image;
class PopupUI;
class TextField;

/// Explains the fluency or the vocabulary rating. Once it has heard of a session's summary, it adds that session's
/// figures.
class RatingInfoUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OpenFluency();
    void OpenVocabulary();
    /// Without figures the explanation stands alone.
    void Open(std::string_view ratingType, Ref<Object> container, TextField& text, const StringArguments& figures);
    /// Null, with the error logged, when the object carries no image.
    Ref<Image> TintOf(Ref<Object> colorObject) const;

    Ref<PopupUI> popupUI;
    Ref<ButtonUI> fluencyOpenButton;
    Ref<ButtonUI> vocabularyOpenButton;
    Ref<ButtonUI> fluencyRatingCloseButton;
    Ref<ButtonUI> vocabularyRatingCloseButton;
    Ref<Object> fluencyRatingContainer;
    Ref<Object> vocabularyRatingContainer;
    Ref<TextField> fluencyRatingText;
    Ref<TextField> vocabularyRatingText;
    /// The figures take the colours of the images on these two.
    Ref<Object> fluencyIconColor;
    Ref<Object> vocabularyIconColor;
    Ref<Object> contentWrapper;
    /// What the popup needs around the text.
    float modalPopupHeight = 130;

    std::optional<FinishSessionResponseDto> _finishSessionResponseDto;
};

}  // namespace Velquor
