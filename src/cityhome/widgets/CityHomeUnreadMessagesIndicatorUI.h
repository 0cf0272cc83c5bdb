#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;

/// The number of characters' messages that the learner has yet to read. It hides when there are none.
class CityHomeUnreadMessagesIndicatorUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowCount(int count);

    Ref<CanvasGroup> alphaGroup;
    Ref<TextField> text;

    Tween _fade;
    bool _isShown = false;
};

}  // namespace Velquor
