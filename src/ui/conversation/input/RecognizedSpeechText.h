#pragma once

#include "engine/Engine.h"
#include "engine/text/TextAnimator.h"
#include "records/speech/SpeechToText.h"

namespace Velquor {

class Image;
class ScrollView;
class TextLocalizationFixer;

/// The words of an utterance. Each segment lies on a highlight in the colour of its quality, and the worse it was
/// understood, the more its letters wobble.
class RecognizedSpeechText : public Component {
public:
    using ResultQuality = SpeechToTextResponseDto::ResultQuality;

    /// Returns the length of the text in UTF-16 code units.
    int SetSegments(const std::vector<SpeechToTextResponseDto::SpeechSegment>& segments);
    /// For a box of this size. The words shrink as far as the field allows, and what still does not fit scrolls.
    void FitInto(Vec2 box);
    /// Adds the highlights and the wobble. The text must be laid out by then.
    void Decorate();
    void Clear();

private:
    /// Both indexes are included.
    struct ResultTextItem {
        ResultQuality quality{};
        int startIndex = 0;
        int endIndex = 0;
    };

    void Describe(Fields& fields) override;

    void ClearDecoration();
    void AddHighlights(const ResultTextItem& item);
    Color GetColorForQuality(ResultQuality quality) const;
    void StartWobble(const ResultTextItem& item);

    Ref<TextLocalizationFixer> recognizedSpeechText;
    Ref<Image> backgroundRectTemplate;
    /// All of its children are highlights.
    Ref<Object> backgroundRectContainer;
    /// Its content holds the text and the highlights.
    Ref<ScrollView> scrollView;
    Color backgroundColorQualityHigh;
    Color backgroundColorQualityMedium;
    Color backgroundColorQualityLow;

    std::vector<ResultTextItem> _items;
    std::optional<TextAnimator> _animator;
};

}  // namespace Velquor
