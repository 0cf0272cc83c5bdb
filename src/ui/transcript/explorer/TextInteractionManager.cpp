#include "ui/transcript/explorer/TextInteractionManager.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(TextInteractionManager);

void TextInteractionManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, textField);
    VQ_FIELDS(fields, textAlphaGroup);
}

void TextInteractionManager::Created() {
    // Tags would take characters out of the count, and shift every token after them.
    textField->SetMarkup(false);
}

void TextInteractionManager::LateUpdate() {
    // Its indexes would name other words now, and its popup explain a word that is gone.
    if (HasSelection() && textField->Text() != _selectionText) ClearSelection();
}

void TextInteractionManager::Disabled() {
    _longPressTimer.Kill();
    _gesture.reset();
    if (HasSelection() && !Self()->IsBeingDestroyed()) ClearSelection();
}

void TextInteractionManager::Initialize(std::optional<TextWithTokenInfoGameDto> textWithTokenInfo) {
    _textWithTokenInfo = std::move(textWithTokenInfo);
    _hasReportedNotInitialized = false;
}

void TextInteractionManager::ClearSelection() {
    _selection = {};
    OnSelectionChanged.Raise(-1, -1);
    OnSelectionCleared.Raise();
}

bool TextInteractionManager::IsInteractable() const {
    if (textAlphaGroup && (textAlphaGroup->Alpha() == 0 || !textAlphaGroup->IsInteractable())) return false;
    return _isInteractable && UiSpace::VisibleScreenRect(*textField->Self());
}

bool TextInteractionManager::IsInitialized() const {
    return _textWithTokenInfo && _textWithTokenInfo->Method != TextTokenizationMethod::LimitedFallback;
}

void TextInteractionManager::ReportNotInitialized() {
    if (std::exchange(_hasReportedNotInitialized, true)) return;
    if (_textWithTokenInfo)
        Log::Error(
            "TextInteractionManager: Cannot do text interaction because token info is LimitedFallback. Spacy down?");
    GameManager::Instance->ErrorManager->ThrowNewError(
        {}, "Sorry, can't interact with text right now; please try again later");
}

void TextInteractionManager::PointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    if (!IsInitialized()) return ReportNotInitialized();
    if (!UiSpace::ContainsScreenPoint(*textField->Self(), event.position)) return;

    // A new press, also by another finger, begins a gesture of its own: the long press of the last one is over.
    _longPressTimer.Kill();
    _gesture = Gesture{.fieldText = textField->Text(),
                       .text = {textField->Text(), _textWithTokenInfo->Tokens},
                       .startPosition = event.position,
                       .isRepeat = event.clicks > 1};
    const std::optional<CharacterRange> word = _gesture->text.NearestWord(textField->NearestCharacter(event.position));
    if (!word) return;
    _gesture->pressedWord = _gesture->range = *word;
    // A hold is measured on the learner's clock, not the game's, which slows under an overlay and stops while the
    // window has no focus.
    _longPressTimer =
        After(LONG_PRESS_SECONDS, [this, pointerId = event.pointerId] { BeginLongPress(pointerId); }).UseUnscaledTime();
}

void TextInteractionManager::BeginLongPress(int pointerId) {
    _gesture->kind = Gesture::Kind::LongPress;
    if (HasSelection()) ClearSelection();
    GameManager::Instance->HapticsManager->TriggerWordExplorerPhraseSelectStart();

    const int index = textField->NearestCharacter(PointerEvents::Current(pointerId).position);
    if (const std::optional<CharacterRange> word = _gesture->text.NearestWord(index)) {
        _gesture->range = *word;
        OnSelectionChanged.Raise(word->start, word->end);
    }
}

void TextInteractionManager::Dragged(const PointerEvent& event) {
    if (!_gesture || !IsInteractable() || !IsInitialized()) return;
    if (_gesture->kind != Gesture::Kind::LongPress) {
        if (glm::distance(event.position, _gesture->startPosition) <= SWIPE_PIXELS) return;
        _gesture->kind = Gesture::Kind::Swipe;
        return _longPressTimer.Kill();
    }

    const int current = textField->NearestCharacter(event.position);
    if (current == _gesture->range.end) return;
    _gesture->range = _gesture->text.DraggedRange(_gesture->pressedWord.start, current);
    OnSelectionChanged.Raise(_gesture->range.start, _gesture->range.end);
}

void TextInteractionManager::PointerUp(const PointerEvent& event) {
    _longPressTimer.Kill();
    const std::optional<Gesture> gesture = std::exchange(_gesture, std::nullopt);
    if (!gesture || gesture->kind == Gesture::Kind::Swipe) return;

    if (!IsInteractable() || !IsInitialized()) {
        // The text went away in mid-drag, and its highlight must not come back with the next.
        if (gesture->kind == Gesture::Kind::LongPress) ClearSelection();
    } else if (gesture->range == _selection) {
        // A double click lands its second press on the word that its first has just selected.
        if (gesture->isRepeat) return;
        ClearSelection();
        GameManager::Instance->AudioManager->PlayButtonClickDefault();
    } else if (!gesture->text.Contains(gesture->range)) {
        Log::Warning("TextInteractionManager: Invalid selection: start={}, end={}", gesture->range.start,
                     gesture->range.end);
        ClearSelection();
    } else {
        Announce(*gesture);
    }
}

void TextInteractionManager::Announce(const Gesture& gesture) {
    const GameManager& game = *GameManager::Instance;
    const auto [start, end] = _selection = gesture.range;
    _selectionText = gesture.fieldText;
    game.AudioManager->PlayButtonClickDefault();
    if (gesture.range != gesture.pressedWord) {
        game.HapticsManager->TriggerWordExplorerPhraseSelected();
        return OnPhraseSelected.Raise({gesture.text.PhraseOf(gesture.range), start, end});
    }
    game.HapticsManager->TriggerWordExplorerWordSelected();
    OnWordSelected.Raise({gesture.text.WordAt(start), start, end});
    // A long press has shown its highlight already.
    if (gesture.kind == Gesture::Kind::Tap) OnSelectionChanged.Raise(start, end);
}

}  // namespace Velquor
