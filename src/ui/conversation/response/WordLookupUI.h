#pragma once

#include "engine/Engine.h"

namespace Velquor {

class FadeUI;
class TextLocalizationFixer;

/// The small card above a word that shows its translation. It removes itself when that cannot be had.
class WordLookupUI : public Component {
public:
    /// The card stays turned like `rotationalParent`.
    Task<> Initialize(std::string text, Ref<Object> rotationalParent);
    Task<> HideAndDestroy();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void SetLoading(bool loading) const;

    Ref<Object> contentWrapper;
    Ref<Object> contentLoadingWrapper;
    Ref<TextLocalizationFixer> translationText;

    Ref<FadeUI> _fadeUi;
    Ref<Object> _rotationalParent;
};

}  // namespace Velquor
