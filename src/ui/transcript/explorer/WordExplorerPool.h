#pragma once

#include <deque>

#include "engine/Engine.h"

namespace Velquor {

class AssistantVoiceController;
class WordExplorerUI;

/// Keeps the explorer popups for the texts below it. It makes more as needed and destroys none.
class WordExplorerPool : public Component {
public:
    Ref<WordExplorerUI> GetExplorer();
    void ReturnExplorer(Ref<WordExplorerUI> explorer);

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;

    void CreateNewExplorer();

    Ref<WordExplorerUI> wordExplorerTemplate;
    int initialPoolSize = 0;
    Ref<Object> spawnParent;
    /// By default that of the conversation above.
    Ref<AssistantVoiceController> assistantVoiceController;

    std::deque<Ref<WordExplorerUI>> _pool;
};

}  // namespace Velquor
