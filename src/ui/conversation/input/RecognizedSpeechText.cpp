/*
 * Joins the segments of an utterance into one text and marks each by its quality. SetSegments()
 * fills the text and records the character range of each segment, FitInto() sizes the scrolled
 * content, and Decorate() reads those ranges once the text is laid out, to place the highlights
 * and set the letters swinging. The highlights are placed from the laid-out lines, so a change of
 * size calls for Decorate() again, which first removes what it added before.
 */
#include "ui/conversation/input/RecognizedSpeechText.h"

#include "engine/core/Random.h"
#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/util/TextBoundsHelper.h"

namespace Velquor {
namespace {

using Quality = RecognizedSpeechText::ResultQuality;

// Belongs to no segment, so it gets neither highlight nor wobble. A highlight reaches 0.325 line
// heights past its words on either side, into this gap.
constexpr const char* SEGMENT_GAP = "    ";
constexpr const char* NO_RESULT_TEXT = "???";

constexpr float DEFAULT_CORNER_RADIUS = 14;
/// Where a segment goes on in another line.
constexpr float DEFAULT_CORNER_RADIUS_SHARP = 3;
/// How much wider and higher than its words a highlight is, in line heights.
constexpr Vec2 HIGHLIGHT_GROWTH{0.65f, 0.12f};

// A swing there and back takes twice these times: 1.8, 1.2 and 2.4 seconds. The three motions of a
// letter therefore come together again only every 7.2 seconds.
constexpr float WOBBLE_TURN_SECONDS = 0.9f;
constexpr float WOBBLE_OFFSET_SECONDS = 0.6f;
constexpr float WOBBLE_FADE_SECONDS = 1.2f;

struct Wobble {
    float degrees;
    float offset;
    float minAlpha;
};

Wobble WobbleFor(Quality quality) {
    if (quality == Quality::HighQuality) return {1, 0.5f, 0.95f};
    if (quality == Quality::MediumQuality) return {4, 1.5f, 0.9f};
    // NoResult wobbles like LowQuality, whose colour it also shares.
    return {10, 2.5f, 0.75f};
}

void SwingForever(const Tween& tween, Ease ease) {
    tween.SetEase(ease).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

}  // namespace

VQ_REGISTER(RecognizedSpeechText);

void RecognizedSpeechText::Describe(Fields& fields) {
    VQ_REQUIRED(fields, recognizedSpeechText, backgroundRectTemplate, backgroundRectContainer);
    VQ_FIELDS(fields, backgroundColorQualityHigh, backgroundColorQualityMedium, backgroundColorQualityLow, scrollView);
    // Part of the bubble, which names itself for all that it lacks.
    fields.SetMissingText("RecognizedSpeechUI is missing required components");
}

int RecognizedSpeechText::SetSegments(const std::vector<SpeechToTextResponseDto::SpeechSegment>& segments) {
    Clear();
    std::string text;
    for (const auto& segment : segments) {
        if (!_items.empty()) text += SEGMENT_GAP;
        // The segments "Hi" and "there" get the ranges 0 to 1 and 6 to 10, and the length is 11.
        // An empty segment ends before it starts, so the loop in StartWobble() passes over it.
        const int start = Utf16::Length(text);
        text += segment.Quality == Quality::NoResult ? NO_RESULT_TEXT : segment.Text;
        _items.push_back({segment.Quality, start, Utf16::Length(text) - 1});
    }
    recognizedSpeechText->SetText(text);
    return Utf16::Length(text);
}

void RecognizedSpeechText::FitInto(Vec2 box) {
    if (!scrollView) return;
    // Laid out within the box, the field takes its smallest size, and more height only when that does not fit.
    const float needed = recognizedSpeechText->GetText()->PreferredSize(box).y;
    // A text that needs 140 in a box of 100 gets content of 140 and scrolls; one that needs 60
    // keeps the full 100.
    scrollView->Content()->SetHeight(std::max(box.y, needed));
    scrollView->SetNormalizedY(1);
}

void RecognizedSpeechText::Clear() {
    ClearDecoration();
    _items.clear();
    recognizedSpeechText->SetText("");
}

void RecognizedSpeechText::ClearDecoration() {
    _animator.reset();
    backgroundRectContainer->DestroyChildren();
}

void RecognizedSpeechText::Decorate() {
    ClearDecoration();
    for (const ResultTextItem& item : _items) {
        AddHighlights(item);
        StartWobble(item);
    }
}

void RecognizedSpeechText::AddHighlights(const ResultTextItem& item) {
    const Ref<TextField> field = recognizedSpeechText->GetText();
    const Color color = GetColorForQuality(item.quality);
    const auto toContainer = [&](Vec3 point) {
        return Vec2(backgroundRectContainer->ToLocalPoint(field->Self()->ToWorldPoint(point)));
    };

    const auto lines = TextBoundsHelper::GetBoundsForCharacterRange(field, item.startIndex, item.endIndex);
    for (size_t line = 0; line < lines.size(); ++line) {
        const Rect words = Rect::FromCorners(toContainer(lines[line].TopLeft), toContainer(lines[line].BottomRight));
        const Ref<Object> highlight = Instantiate(backgroundRectTemplate->Self(), backgroundRectContainer);
        highlight->SetActive(true);
        // Words of 100 by 20 get a highlight of 113 by 22.4.
        highlight->SetSize(words.size + HIGHLIGHT_GROWTH * words.size.y);
        // The pivot term puts the middle of the highlight on the middle of the words, whatever
        // pivot the template has.
        highlight->SetLocalPosition({words.Center() + (highlight->Pivot() - 0.5f) * highlight->Size(), 0});

        // Over three lines the first highlight is round on the left, the middle one sharp on both
        // sides and the last round on the right; right-to-left text mirrors this.
        float left = line > 0 ? DEFAULT_CORNER_RADIUS_SHARP : DEFAULT_CORNER_RADIUS;
        float right = line + 1 < lines.size() ? DEFAULT_CORNER_RADIUS_SHARP : DEFAULT_CORNER_RADIUS;
        if (recognizedSpeechText->IsCurrentLanguageRTL()) std::swap(left, right);
        const Ref<Image> image = highlight->Find<Image>();
        image->SetRadii({left, right, right, left});
        image->SetColor(color);
    }
}

Color RecognizedSpeechText::GetColorForQuality(ResultQuality quality) const {
    switch (quality) {
        case Quality::NoResult:
        case Quality::LowQuality: return backgroundColorQualityLow;
        case Quality::MediumQuality: return backgroundColorQualityMedium;
        case Quality::HighQuality: return backgroundColorQualityHigh;
    }
    throw std::out_of_range("quality");
}

void RecognizedSpeechText::StartWobble(const ResultTextItem& item) {
    const Ref<TextField> field = recognizedSpeechText->GetText();
    if (!field->Self()->IsActive())
        return Log::Warning("StartCharAnimationAccordingToQuality: Text is null or not active");
    if (!_animator) _animator.emplace(field);

    const Wobble wobble = WobbleFor(item.quality);
    for (int index = item.startIndex; index <= item.endIndex; ++index) {
        if (!_animator->IsVisible(index)) continue;
        // The limits bound a random target for each letter, so neighbours swing differently and a
        // letter of low quality may still hardly turn.
        const float degrees = Random::Range(-wobble.degrees, wobble.degrees);
        const Vec2 offset(0, Random::Range(-wobble.offset, wobble.offset));
        const float alpha = Random::Range(wobble.minAlpha, 1.f);
        SwingForever(_animator->AnimateRotation(index, degrees, WOBBLE_TURN_SECONDS), Ease::InOutQuad);
        SwingForever(_animator->AnimateOffset(index, offset, WOBBLE_OFFSET_SECONDS), Ease::InOutQuad);
        SwingForever(_animator->AnimateAlpha(index, alpha, WOBBLE_FADE_SECONDS), Ease::Linear);
    }
}

}  // namespace Velquor
