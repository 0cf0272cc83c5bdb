/*
 * Hands out explorer popups in the order they came back, and makes one whenever none is waiting.
 * Popups in the queue are inactive and already have their voice.
 */
#include "ui/transcript/explorer/WordExplorerPool.h"

#include "conversation/ConversationController.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/transcript/explorer/WordExplorerUI.h"

namespace Velquor {

VQ_REGISTER(WordExplorerPool);

void WordExplorerPool::Describe(Fields& fields) {
    VQ_REQUIRED(fields, wordExplorerTemplate, spawnParent);
    VQ_FIELDS(fields, initialPoolSize, assistantVoiceController);
}

void WordExplorerPool::FirstFrame() {
    for (int i = 0; i < initialPoolSize; ++i) CreateNewExplorer();
}

void WordExplorerPool::CreateNewExplorer() {
    if (!assistantVoiceController)
        assistantVoiceController = Require(FindInParents<ConversationController>())->AssistantVoiceController;
    const Ref<WordExplorerUI> explorer = Instantiate(wordExplorerTemplate, spawnParent);
    explorer->Initialize(assistantVoiceController);
    // A new popup enters the queue like a returned one, so `GetExplorer` can take the front right
    // after an empty queue was refilled.
    ReturnExplorer(explorer);
}

Ref<WordExplorerUI> WordExplorerPool::GetExplorer() {
    if (_pool.empty()) CreateNewExplorer();
    const Ref<WordExplorerUI> explorer = _pool.front();
    _pool.pop_front();
    explorer->Self()->SetActive(true);
    return explorer;
}

// Return a popup once per `GetExplorer`; queued twice, it would be handed to two users.
void WordExplorerPool::ReturnExplorer(Ref<WordExplorerUI> explorer) {
    explorer->Self()->SetActive(false);
    _pool.push_back(explorer);
}

}  // namespace Velquor
