/*
 * Listens to clicks anywhere and clears the text selection when one lands outside both the text
 * field and the open popup.
 */
#include "ui/transcript/explorer/TextSelectionAndExplorerController.h"

#include "engine/text/TextField.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/gestures/GlobalClickDetector.h"
#include "ui/transcript/explorer/TextInteractionManager.h"
#include "ui/transcript/explorer/WordExplorerController.h"

namespace Velquor {

VQ_REGISTER(TextSelectionAndExplorerController);

void TextSelectionAndExplorerController::Created() {
    _textInteractionManager = Require<TextInteractionManager>();
    _wordExplorerController = Require<WordExplorerController>();
    Listen(GlobalClickDetector::OnGlobalClick, &TextSelectionAndExplorerController::HandleGlobalClick);
}

void TextSelectionAndExplorerController::HandleGlobalClick(Vec2 point) {
    // Clicks on the text are left to TextInteractionManager, whose PointerUp compares the pressed
    // range with the current selection. Clearing here as well would interfere with its choice
    // between selecting and deselecting.
    if (!IsRunning() || UiSpace::ContainsScreenPoint(*_textInteractionManager->GetTextField()->Self(), point)) return;
    const Ref<WordExplorerUI> explorer = _wordExplorerController->GetActiveExplorer();
    if (!explorer || !explorer->ContainsPoint(point)) _textInteractionManager->ClearSelection();
}

}  // namespace Velquor
