#pragma once

// Lets the learner select a word by a tap, or a phrase by holding and dragging, in a text that the backend has cut into
// tokens. The field must show that text unchanged. Main thread.
//
//   <TextInteractionManager textField="."/>
//   <TextSelectionVisualizer selectionBoxTemplate="explorer/SelectionBox" selectionBoxParent="#Highlights"/>
//   <WordExplorerController/>
//   <TextSelectionAndExplorerController/>
//
// The other three draw the selection, explain it in a popup, and drop it at a touch elsewhere. Whoever shows the text
// calls `Initialize` for each new one, and `ClearSelection` when hiding it. A selection also ends by itself once its
// field shows another text or goes away, as when it cross-fades into its translation.

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"
#include "ui/transcript/explorer/TokenizedText.h"

namespace Velquor {

class CanvasGroup;
class TextField;

struct TextSelectionEventArgs {
    std::string SelectedText;
    int StartIndex = 0;
    /// Included.
    int EndIndex = 0;
};

class TextInteractionManager : public Component, public PressListener, public DragListener {
public:
    static constexpr float LONG_PRESS_SECONDS = 0.2f;
    /// A pointer that moves farther before the long press is swiping, and selects nothing.
    static constexpr float SWIPE_PIXELS = 20;

    Event<TextSelectionEventArgs> OnWordSelected;
    Event<TextSelectionEventArgs> OnPhraseSelected;
    /// The first and the last character to highlight, also during a drag; -1 and -1 for none.
    Event<int, int> OnSelectionChanged;
    Event<> OnSelectionCleared;

    /// A selection stays while the field shows the text in which it was made.
    void Initialize(std::optional<TextWithTokenInfoGameDto> textWithTokenInfo);
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool HasSelection() const { return _selection != CharacterRange{}; }
    void ClearSelection();
    Ref<TextField> GetTextField() const { return textField; }

    void PointerDown(const PointerEvent& event) override;
    /// Leaves a drag to a scrolling view around the text while the text cannot be selected.
    bool WantsDrag(Vec2 direction) const override { return IsInteractable(); }
    void Dragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

private:
    /// From a press on the field to its release.
    struct Gesture {
        enum class Kind { Tap, Swipe, LongPress };

        /// The field's text at the press.
        std::string fieldText;
        TokenizedText text;
        Vec2 startPosition;
        /// Empty when the press found no word.
        CharacterRange pressedWord;
        CharacterRange range;
        Kind kind = Kind::Tap;
        /// A double click's second press, or a later one in the row.
        bool isRepeat = false;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;
    void Disabled() override;

    bool IsInteractable() const;
    bool IsInitialized() const;
    void ReportNotInitialized();
    void BeginLongPress(int pointerId);
    void Announce(const Gesture& gesture);

    Ref<TextField> textField;
    /// The text cannot be selected while this is transparent or not interactable.
    Ref<CanvasGroup> textAlphaGroup;

    std::optional<TextWithTokenInfoGameDto> _textWithTokenInfo;
    bool _isInteractable = true;
    bool _hasReportedNotInitialized = false;
    std::optional<Gesture> _gesture;
    Tween _longPressTimer;
    CharacterRange _selection;
    /// The field's text when the selection was made.
    std::string _selectionText;
};

}  // namespace Velquor
