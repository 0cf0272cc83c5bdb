/*
 * Turns selections in the transcript into explorer popups borrowed from a pool. A new selection
 * sends the old popup away and opens another at once; a cleared one only hides. Each popup goes
 * back to the pool after its fade-out.
 */
#include "ui/transcript/explorer/WordExplorerController.h"

#include "engine/text/TextField.h"
#include "ui/transcript/explorer/TextInteractionManager.h"
#include "ui/transcript/explorer/WordExplorerPool.h"

namespace Velquor {

VQ_REGISTER(WordExplorerController);

void WordExplorerController::Describe(Fields& fields) {
    VQ_FIELDS(fields, wordExplorerPool);
}

void WordExplorerController::Created() {
    using enum WordExplorerUI::ExploreType;
    _textInteractionManager = Require<TextInteractionManager>();
    Listen(_textInteractionManager->OnWordSelected,
           [this](const TextSelectionEventArgs& word) { ShowWordExplorer(Word, word); });
    Listen(_textInteractionManager->OnPhraseSelected,
           [this](const TextSelectionEventArgs& phrase) { ShowWordExplorer(Phrase, phrase); });
    Listen(_textInteractionManager->OnSelectionCleared, &WordExplorerController::HideActiveExplorer);
}

void WordExplorerController::ShowWordExplorer(WordExplorerUI::ExploreType type,
                                              const TextSelectionEventArgs& selection) {
    if (!IsRunning()) return;
    // Looked up at the first selection, unless a pool was assigned.
    if (!wordExplorerPool) wordExplorerPool = Require(FindInParents<WordExplorerPool>());
    HideActiveExplorer();

    const Ref<TextField> field = _textInteractionManager->GetTextField();
    _activeExplorer = wordExplorerPool->GetExplorer();
    _activeExplorer->ShowPopup(
        {type, selection.SelectedText, field->Text(), selection.StartIndex, selection.EndIndex, field});
    // Back clears the selection instead of hiding the popup, so both ways of closing end in
    // `OnSelectionCleared`.
    _backEntry = BackStack::Push([this] { _textInteractionManager->ClearSelection(); });
}

Task<> WordExplorerController::HideActiveExplorer() {
    // Taken out before the wait, so a second call finds nothing to hide, and a popup opened during
    // the fade is not touched when this one resumes.
    const Ref<WordExplorerUI> explorer = std::exchange(_activeExplorer, {});
    _backEntry = {};
    if (!explorer) co_return;
    co_await explorer->HidePopupAsync();
    if (IsRunning()) wordExplorerPool->ReturnExplorer(explorer);
}

}  // namespace Velquor
