#pragma once

#include "engine/input/BackStack.h"
#include "ui/transcript/explorer/WordExplorerUI.h"

namespace Velquor {

class TextInteractionManager;
class WordExplorerPool;
struct TextSelectionEventArgs;

/// Keeps a popup open for whatever the `TextInteractionManager` on its object has selected. The back key drops the
/// selection, and the popup with it.
class WordExplorerController : public Component {
public:
    /// One that is fading out no longer counts.
    Ref<WordExplorerUI> GetActiveExplorer() const { return _activeExplorer; }
    Task<> HideActiveExplorer();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowWordExplorer(WordExplorerUI::ExploreType type, const TextSelectionEventArgs& selection);

    /// By default the nearest one above.
    Ref<WordExplorerPool> wordExplorerPool;

    Ref<TextInteractionManager> _textInteractionManager;
    Ref<WordExplorerUI> _activeExplorer;
    BackStack::Entry _backEntry;
};

}  // namespace Velquor
