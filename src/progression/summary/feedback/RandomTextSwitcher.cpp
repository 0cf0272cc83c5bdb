/*
 * Rotates a label through a list of texts, picked at random. Initialize stores the list and shows
 * a first text, which also starts the clock that Update compares with the interval. Each change
 * goes through ShowRandomText, which draws a text and fades the group out and back in around the
 * swap.
 */
#include "progression/summary/feedback/RandomTextSwitcher.h"

#include "engine/core/Random.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "services/localization/Localizor.h"

namespace Velquor {
namespace {

constexpr float FADE_DURATION = 0.25f;

}  // namespace

VQ_REGISTER(RandomTextSwitcher);

void RandomTextSwitcher::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text, textGroup);
    VQ_FIELDS(fields, showTextInterval);
}

void RandomTextSwitcher::Created() {
    textGroup->SetAlpha(0);
}

void RandomTextSwitcher::Update() {
    // Without a first text there is no timestamp, and so no rotation.
    if (_lastRandomTextShownAt && Clock::RealTime() - *_lastRandomTextShownAt > showTextInterval) ShowRandomText();
}

void RandomTextSwitcher::Initialize(std::vector<std::string> texts) {
    _allTexts = std::move(texts);
    ShowRandomText();
}

void RandomTextSwitcher::InitializeFromTable(std::string_view table, std::string_view keyPrefix, int count) {
    std::vector<std::string> texts;
    // Numbers start at 1 and include count: a prefix "Q" with 3 gives Q1, Q2 and Q3. A count of 0
    // leads to the exception in ShowRandomText.
    for (int number = 1; number <= count; ++number) {
        texts.push_back(Localizor::Text(table, fmt::format("{}{}", keyPrefix, number)));
    }
    Initialize(std::move(texts));
}

void RandomTextSwitcher::ShowRandomText() {
    // The interval runs from the start of a change, so both fades, 0.5 seconds together, are part
    // of it.
    OnShow();
    if (_allTexts.empty()) throw std::logic_error("RandomTextSwitcher has no texts to show");
    const std::string next = DrawText();

    // A change still under way is dropped, so its callback cannot put an older text over the new
    // one.
    _animationSequence.Kill();
    _animationSequence = NewSequence();
    if (textGroup->Alpha() > 0) {
        _animationSequence.Append(Animate(textGroup, Prop::Alpha, 0, FADE_DURATION).SetEase(Ease::Linear))
            .AppendCallback([this, next] { UpdateText(next); });
    } else {
        UpdateText(next);
    }
    _animationSequence.Append(Animate(textGroup, Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::Linear));
}

std::string RandomTextSwitcher::DrawText() const {
    std::vector<std::string> others = _allTexts;
    // Removes all copies of the current text: with A, A and B while A is shown, B is certain. If
    // nothing is left, the current text stays.
    std::erase(others, text->Text());
    return others.empty() ? text->Text() : Random::Pick(others);
}

void RandomTextSwitcher::UpdateText(std::string newText) {
    text->SetText(std::move(newText));
}

}  // namespace Velquor
