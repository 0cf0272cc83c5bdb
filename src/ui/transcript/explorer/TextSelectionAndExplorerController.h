#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextInteractionManager;
class WordExplorerController;

/// Drops the selection of the text on its object, and with it the popup, at a touch outside both.
class TextSelectionAndExplorerController : public Component {
private:
    void Created() override;

    void HandleGlobalClick(Vec2 point);

    Ref<TextInteractionManager> _textInteractionManager;
    Ref<WordExplorerController> _wordExplorerController;
};

}  // namespace Velquor
