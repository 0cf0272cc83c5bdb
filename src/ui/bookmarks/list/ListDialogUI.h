#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ContextDialogUI;

/// A context dialog in a row of the list. It closes when the list carries it away from where it opened.
class ListDialogUI : public Component {
public:
    static constexpr float POSITION_DELTA_CLOSE = 50;

protected:
    void Describe(Fields& fields) override;
    void Open();

    Ref<ContextDialogUI> contextDialog;

private:
    void Update() override;
    void Disabled() override;

    float _openedAtY = 0;
};

}  // namespace Velquor
