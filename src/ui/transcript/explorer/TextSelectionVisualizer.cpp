/*
 * Turns selection events into highlight boxes, one for each line of text. UpdateSelection decides
 * whether the new range continues the shown one, places a box for each line, and fades out the
 * boxes on other lines. Boxes move between a map of active ones and a queue of idle ones, so they
 * are reused rather than destroyed. A final word or phrase event ends the continuation.
 */
#include "ui/transcript/explorer/TextSelectionVisualizer.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/util/TextBoundsHelper.h"
#include "ui/transcript/explorer/TextInteractionManager.h"

namespace Velquor {
namespace {

constexpr float FADE_DURATION = 0.15f;
constexpr float RESIZE_DURATION = 0.15f;
constexpr float PADDING_WIDTH = 10;
constexpr float PADDING_HEIGHT = 1;

}  // namespace

VQ_REGISTER(TextSelectionVisualizer);

void TextSelectionVisualizer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, selectionBoxTemplate, selectionBoxParent);
    fields.SetMissingText("TextSelectionVisualizer is missing needed references");
}

void TextSelectionVisualizer::Created() {
    Log::Info("TextSelectionVisualizer: Start method called");
    const Ref<TextInteractionManager> manager = Find<TextInteractionManager>();
    // Without a manager nothing is subscribed, so UpdateSelection never runs with _textField
    // unset.
    if (!manager) return Log::Error("TextInteractionManager not found on the same SceneObject.");
    _textField = manager->GetTextField();
    Listen(manager->OnSelectionChanged, &TextSelectionVisualizer::UpdateSelection);
    Listen(manager->OnWordSelected, [this](const TextSelectionEventArgs& word) { HandleSelected("Word", word); });
    Listen(manager->OnPhraseSelected,
           [this](const TextSelectionEventArgs& phrase) { HandleSelected("Phrase", phrase); });
}

void TextSelectionVisualizer::HandleSelected(std::string_view kind, const TextSelectionEventArgs& selection) {
    Log::Info("TextSelectionVisualizer: {} selected: {}; StartIndex: {}; EndIndex: {}", kind, selection.SelectedText,
              selection.StartIndex, selection.EndIndex);
    // Forgetting the range makes the next UpdateSelection fade in new boxes, even where it
    // overlaps the present selection.
    _extendableRange.reset();
}

void TextSelectionVisualizer::UpdateSelection(int start, int end) {
    // Catches the -1, -1 that means no selection, a reversed range such as 4 to 3 left when only
    // white space was dragged over, and an end past the field's characters, before start is used
    // as an index below.
    if (start < 0 || end < start || end >= _textField->CharacterCount()) {
        _extendableRange.reset();
        return ClearAllSelectionBoxes();
    }
    // Two ranges with included ends overlap when each starts no later than the other ends. Going
    // from 4–6 to 0–6 extends, so boxes glide; going from 4–6 to 8–9 does not, so the old ones are
    // cleared first.
    const bool isExtending = _extendableRange && start <= _extendableRange->end && end >= _extendableRange->start;
    if (!isExtending) ClearAllSelectionBoxes();
    _extendableRange = CharacterRange{start, end};

    const auto lines = TextBoundsHelper::GetBoundsForCharacterRange(_textField, start, end, true, _textField->Self());
    const int firstLine = _textField->Info().Characters()[start].lineNumber;
    int line = firstLine;
    for (const TextBoundsHelper::TextBounds& bounds : lines) {
        // The map creates a null entry for a line that has no box yet, which is how a new box is
        // told from one to be moved. Counting up from firstLine relies on the bounds coming in
        // line order without gaps.
        Ref<CanvasGroup>& box = _activeSelectionBoxes[line++];
        const bool isNew = !box;
        if (isNew) box = FadeInSelectionBox();
        const Rect area = Rect::FromCorners(selectionBoxParent->ToLocalPoint(bounds.BottomLeft),
                                            selectionBoxParent->ToLocalPoint(bounds.TopRight));
        PlaceBox(box->Self(), area, !isNew);
    }
    // After the loop, line is one past the last line drawn. If there were no bounds, the last line
    // falls below the first and every box fades out.
    FadeOutBoxesOutside(firstLine, line - 1);
}

void TextSelectionVisualizer::PlaceBox(Ref<Object> box, const Rect& line, bool animate) {
    // The position is measured from the centre of the parent's rectangle, and the padding is a
    // total for both sides: a line of 120 by 30 gets a box of 130 by 31.
    const Vec2 position = line.Center() - selectionBoxParent->LocalRect().Center();
    const Vec2 size = line.size + Vec2(PADDING_WIDTH, PADDING_HEIGHT);
    if (animate) {
        Animate(box, Prop::AnchoredPosition, position, RESIZE_DURATION).SetEase(Ease::OutCubic);
        Animate(box, Prop::SizeDelta, size, RESIZE_DURATION).SetEase(Ease::OutCubic);
    } else {
        // A new or reused box is placed at once; animating it would make it slide in from wherever
        // it last stood.
        box->SetAnchoredPosition(position);
        box->SetSizeDelta(size);
    }
}

Ref<CanvasGroup> TextSelectionVisualizer::FadeInSelectionBox() {
    // The pool grows only when no idle box is left. Boxes still fading out are not in it yet, so a
    // quick change of selection can create more.
    if (_inactiveSelectionBoxes.empty())
        _inactiveSelectionBoxes.push_back(Instantiate(selectionBoxTemplate, selectionBoxParent));
    const Ref<CanvasGroup> box = _inactiveSelectionBoxes.front();
    _inactiveSelectionBoxes.pop_front();
    box->Self()->SetActive(true);
    box->SetAlpha(0);
    Animate(box, Prop::Alpha, 1, FADE_DURATION);
    return box;
}

void TextSelectionVisualizer::FadeOutBoxesOutside(int firstLine, int lastLine) {
    // The exchange empties the map first, so boxes that stay can be put back during the loop
    // without changing the container being walked. With 0 and -1 no line qualifies, and all boxes
    // fade.
    for (const auto& [line, box] : std::exchange(_activeSelectionBoxes, {})) {
        if (line >= firstLine && line <= lastLine) {
            _activeSelectionBoxes.emplace(line, box);
            continue;
        }
        // The box joins the idle queue only when its fade has ended, so it cannot be handed out
        // while still disappearing.
        Animate(box, Prop::Alpha, 0, FADE_DURATION).OnComplete([this, box] {
            box->Self()->SetActive(false);
            _inactiveSelectionBoxes.push_back(box);
        });
    }
}

}  // namespace Velquor
