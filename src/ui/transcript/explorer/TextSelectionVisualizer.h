#pragma once

#include <deque>

#include "engine/Engine.h"
#include "ui/transcript/explorer/TokenizedText.h"

namespace Velquor {

class CanvasGroup;
class TextField;
struct TextSelectionEventArgs;

/// Draws the selection of the `TextInteractionManager` on its object as one box for each line. During a drag the boxes
/// glide; otherwise the old ones fade out and new ones in.
class TextSelectionVisualizer : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void UpdateSelection(int start, int end);
    void HandleSelected(std::string_view kind, const TextSelectionEventArgs& selection);
    void PlaceBox(Ref<Object> box, const Rect& line, bool animate);
    Ref<CanvasGroup> FadeInSelectionBox();
    /// Both lines keep their boxes.
    void FadeOutBoxesOutside(int firstLine, int lastLine);
    void ClearAllSelectionBoxes() { FadeOutBoxesOutside(0, -1); }

    Ref<CanvasGroup> selectionBoxTemplate;
    Ref<Object> selectionBoxParent;

    Ref<TextField> _textField;
    /// By line number.
    std::map<int, Ref<CanvasGroup>> _activeSelectionBoxes;
    std::deque<Ref<CanvasGroup>> _inactiveSelectionBoxes;
    /// What the boxes show, as long as a drag may still change it.
    std::optional<CharacterRange> _extendableRange;
};

}  // namespace Velquor
