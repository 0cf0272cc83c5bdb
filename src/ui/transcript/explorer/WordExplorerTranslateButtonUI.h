#pragma once

#include "ui/conversation/response/ContextButtonUI.h"

namespace Velquor {

/// The translate toggle of the explorer popup. It only shows what the popup tells it.
class WordExplorerTranslateButtonUI : public ContextButtonUI {
public:
    Event<> OnTranslationButtonClicked;

    void SetLoading(bool loading);
    void SetActive(bool active);
    void Reset();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Graphic> iconTranslate;

    Color _defaultForegroundColor;
};

}  // namespace Velquor
