/*
 * Edits UTF-8 text through UTF-16 indexes, with a caret and an anchor that bound the selection.
 * Activate starts listening to keys, typed text and compositions, and Deactivate ends that. In
 * between, typing, pasting, cutting and erasing all pass through ReplaceSelection, which ends in
 * MoveCaret and so in Show, where text, composition and selection reach the screen. LateUpdate
 * then slides the text to keep the caret in view.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Utf16.h"
#include "engine/device/Device.h"
#include "engine/text/TextCaret.h"
#include "engine/text/TextField.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Mask.h"

namespace Velquor {

VQ_REGISTER(InputField);

namespace {

// Shared by all fields: a field has the focus exactly while this refers to it.
Ref<InputField> focused;

/// Line feeds stay only in a field of several lines, and other control characters nowhere.
std::u16string Clean(std::string_view typed, bool multiline) {
    std::u16string characters = Utf16::FromUtf8(typed);
    // Must come before the removal below, which would otherwise drop tabs and join the words
    // around them.
    std::ranges::replace_if(
        characters, [=](char16_t code) { return code == u'\t' || (code == u'\n' && !multiline); }, u' ');
    std::erase_if(characters, [](char16_t code) { return code < u' ' && code != u'\n'; });
    return characters;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    VQ_REQUIRED(fields, textField);
    VQ_FIELDS(fields, placeholder, viewport, text, characterLimit, multiline, readOnly, caretColor);
}

void InputField::Created() {
    if (!viewport) viewport = textField->Self()->Parent();
    if (!viewport->Find<Mask>()) viewport->Add<Mask>();
    _caretGraphic = textField->Find<TextCaret>();
    if (!_caretGraphic) _caretGraphic = textField->Self()->Add<TextCaret>();
    _caretGraphic->SetEnabled(false);
    textField->SetMarkup(false);
    textField->SetWrap(multiline);
    Show();
}

void InputField::Disabled() {
    Selectable::Disabled();
    Deactivate();
}

void InputField::LateUpdate() {
    if (!HasFocus()) return;
    CanInteract() ? ScrollToCaret() : Deactivate();
}

void InputField::SetText(std::string value) {
    if (value == text) return;
    // Passes a copy, because the event below still needs the value.
    SetTextWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void InputField::SetTextWithoutNotify(std::string value) {
    if (value == text) return;
    text = std::move(value);
    _caret = _anchor = Utf16::Length(text);
    Show();
}

Ref<InputField> InputField::Focused() {
    return focused;
}

bool InputField::HasFocus() const {
    return focused.Get() == this;
}

void InputField::Activate() {
    if (HasFocus() || !CanInteract()) return;
    // The old holder goes first: its Deactivate returns early once it has lost the focus, and it
    // switches off the text input that is requested below.
    if (focused) focused->Deactivate();
    focused = this;
    Listen(Input::OnKeyStroke, &InputField::HandleKey);
    Listen(Input::OnText, &InputField::ReplaceSelection);
    Listen(Input::OnComposition, &InputField::Compose);
    Listen(PointerEvents::OnPressed, [this](const PointerEvent& event) {
        if (!event.hit.object || !event.hit.object->IsWithin(*Self())) Deactivate();
    });
    Input::SetTextInput(!readOnly);

    _caretGraphic->SetColor(caretColor.value_or(textField->GetColor()));
    _caretGraphic->SetEnabled(true);
    MoveCaret(Utf16::Length(text), false);
}

void InputField::Deactivate() {
    if (!HasFocus()) return;
    focused = nullptr;
    StopListening(Input::OnKeyStroke);
    StopListening(Input::OnText);
    StopListening(Input::OnComposition);
    StopListening(PointerEvents::OnPressed);
    Input::SetTextInput(false);
    _composition.clear();
    // Without a text field there is nothing on screen to restore, but the focus, the listeners and
    // the text input have been given up by now.
    if (!textField) return;

    _caretGraphic->SetEnabled(false);
    // Takes back only the scroll, so that a position set by other code survives.
    textField->Self()->SetAnchoredPosition(textField->Self()->AnchoredPosition() - std::exchange(_scroll, {}));
    Show();
}

void InputField::PointerDown(const PointerEvent& event) {
    Selectable::PointerDown(event);
    if (HasFocus()) MoveCaret(IndexAt(event.position), false);
}

void InputField::PointerClicked(const PointerEvent& event) {
    // Not on the press, which may be the start of scrolling a list that the field lies in.
    if (HasFocus()) return;
    Activate();
    if (HasFocus()) MoveCaret(IndexAt(event.position), false);
}

void InputField::DragBegan(const PointerEvent& event) {
    Activate();
    // The anchor goes where the press began, not where the pointer had got to when the drag was
    // recognised, so that Dragged selects from there.
    if (HasFocus()) MoveCaret(IndexAt(event.pressPosition), false);
}

void InputField::Dragged(const PointerEvent& event) {
    if (HasFocus()) MoveCaret(IndexAt(event.position), true);
}

void InputField::HandleKey(const KeyStroke& stroke) {
    // While an input method composes, the keys are its own.
    if (!_composition.empty()) return;

    const bool isReturn = stroke.key == "Return" || stroke.key == "KeypadEnter";
    // The order of the cases matters: Home or an arrow moves the caret even with control held,
    // whereas control with Backspace goes to HandleShortcut and erases nothing.
    if (const std::optional<int> destination = DestinationOf(stroke)) {
        MoveCaret(*destination, stroke.shift);
    } else if (stroke.control) {
        HandleShortcut(stroke.key);
    } else if (stroke.key == "Backspace" || stroke.key == "Delete") {
        Erase(stroke.key == "Delete" ? 1 : -1);
    } else if (isReturn && multiline) {
        ReplaceSelection("\n");
    } else if (isReturn || stroke.key == "Escape") {
        Deactivate();
        if (isReturn) OnSubmit.Raise(std::string(text));
    }
}

void InputField::HandleShortcut(const std::string& key) {
    if (key == "A") {
        _anchor = 0;
        MoveCaret(Utf16::Length(text), true);
    } else if (key == "V") {
        ReplaceSelection(Device::Clipboard());
    } else if ((key == "C" || key == "X") && _anchor != _caret) {
        Device::SetClipboard(Utf16::Substring(text, std::min(_anchor, _caret), std::abs(_caret - _anchor)));
        // In a read-only field ReplaceSelection does nothing, so that X only copies, as C does.
        if (key == "X") ReplaceSelection("");
    }
}

// Gives no value for a key that does not move the caret, which lets HandleKey try its other cases.
std::optional<int> InputField::DestinationOf(const KeyStroke& stroke) const {
    const TextLayout& layout = textField->Info();
    if (stroke.key == "Home") return 0;
    if (stroke.key == "End") return Utf16::Length(text);
    if (stroke.key == "Left" || stroke.key == "Right") {
        // In a right-to-left layout the left key is the one that goes forward through the text.
        const bool isForward = (stroke.key == "Right") != layout.IsRightToLeft();
        if (_anchor == _caret || stroke.shift) return NextStop(isForward ? 1 : -1);
        // Without shift, an arrow collapses a selection to one of its ends: with the anchor at 2
        // and the caret at 5, forward gives 5 and back gives 2.
        return isForward ? std::max(_anchor, _caret) : std::min(_anchor, _caret);
    }
    if (stroke.key == "Up" || stroke.key == "Down") {
        const LineInfo& line = layout.CaretLine(_caret);
        // Aims one font size above or below the middle of the caret's line, at the same x, and
        // takes the caret index nearest to that point.
        const float y = (line.ascender + line.descender) / 2 + (stroke.key == "Up" ? 1.f : -1.f) * layout.FontSize();
        return layout.NearestCaretIndex({layout.CaretX(_caret), y});
    }
    return std::nullopt;
}

void InputField::Compose(const std::string& composition) {
    if (readOnly) return;
    // The selection goes before the composition is stored, because ReplaceSelection clears the
    // composition.
    if (!composition.empty() && _anchor != _caret) ReplaceSelection("");
    _composition = composition;
    Show();
}

// Removes the selection and inserts as much of the cleaned input as the limit leaves room for.
// With a limit of 10 and 3 of 8 units selected, 5 units stay and at most 5 come in.
void InputField::ReplaceSelection(std::string_view typed) {
    if (readOnly) return;
    std::u16string characters = Utf16::FromUtf8(text);
    const int first = std::min(_anchor, _caret);
    characters.erase(first, std::abs(_caret - _anchor));

    std::u16string added = Clean(typed, multiline);
    const int limit = characterLimit > 0 ? characterLimit : static_cast<int>(TextLayout::MAX_PLACED_CHARACTERS);
    // Cuts at a text boundary, so that a character of several units is not split.
    added.resize(TextBoundaries::StopAtOrBefore(added, limit - static_cast<int>(characters.size())));
    characters.insert(first, added);

    // The text changes before the caret moves, since MoveCaret draws at once and the new index
    // belongs to the new text.
    const std::string before = std::exchange(text, Utf16::ToUtf8(characters));
    _composition.clear();
    MoveCaret(first + static_cast<int>(added.size()), false);
    if (text != before) OnValueChanged.Raise(std::string(text));
}

void InputField::Erase(int direction) {
    if (readOnly) return;
    // With nothing selected, the anchor steps to the neighbouring stop and ReplaceSelection
    // removes what lies between. At the end of the text that stop is the caret itself, so nothing
    // goes.
    if (_anchor == _caret) _anchor = NextStop(direction);
    ReplaceSelection("");
}

// With stops 0, 1, 3, 4 and the caret at 1, forward gives 3 and back gives 0. The clamp keeps a
// step past either end on the last or first stop.
int InputField::NextStop(int direction) const {
    const std::vector<int> stops = TextBoundaries::CaretStops(Utf16::FromUtf8(text));
    const auto next = direction > 0 ? std::ranges::upper_bound(stops, _caret) : std::ranges::lower_bound(stops, _caret);
    const ptrdiff_t place = next - stops.begin() - (direction > 0 ? 0 : 1);
    return stops[std::clamp<ptrdiff_t>(place, 0, std::ssize(stops) - 1)];
}

int InputField::IndexAt(Vec2 screenPoint) const {
    const std::optional<Vec2> point = UiSpace::ScreenToLocal(*textField->Self(), screenPoint);
    // While something is being composed, the laid-out text is longer than the stored one and its
    // indexes would not fit, so the caret stays put.
    return point && _composition.empty() ? textField->Info().NearestCaretIndex(*point) : _caret;
}

void InputField::MoveCaret(int index, bool selects) {
    _caret = index;
    if (!selects) _anchor = index;
    Show();
}

void InputField::Show() {
    if (!_caretGraphic) return;
    std::string shown = text;
    shown.insert(Utf16::ByteOffset(text, _caret), _composition);
    if (placeholder) placeholder->SetEnabled(shown.empty());
    textField->SetText(std::move(shown));
    // A composition shows as selected: with caret and anchor at 3 and two composed units, the
    // range is 3 to 5.
    _caretGraphic->Select(_anchor, _caret + Utf16::Length(_composition));
}

void InputField::ScrollToCaret() {
    Object& object = *textField->Self();
    const Rect caret = _caretGraphic->CaretRect();
    // A caret at the very edge sticks out by half, which is no reason to move the text.
    const Rect box = Inset(object.LocalRect(), -caret.size.x / 2);
    // Including the box keeps zero within the limits below, so that a text which fits does not
    // scroll.
    const Rect all = textField->TextBounds().Union(caret).Union(box);

    // No further than the text reaches, and then as little as brings the caret into the box.
    Vec2 scroll = glm::min(glm::max(_scroll, box.Max() - all.Max()), box.min - all.min);
    // With a box from 0 to 100, text up to 250, no scroll yet and a caret from 180 to 182, this
    // gives -82, which puts the caret at the right edge.
    scroll = glm::min(glm::max(scroll, box.min - caret.min), box.Max() - caret.Max());
    if (!multiline) scroll.y = 0;
    object.SetAnchoredPosition(object.AnchoredPosition() + (scroll - std::exchange(_scroll, scroll)));

    Input::SetTextInputArea(
        Rect::FromCorners(UiSpace::LocalToScreen(object, caret.min), UiSpace::LocalToScreen(object, caret.Max())));
}

}  // namespace Velquor
