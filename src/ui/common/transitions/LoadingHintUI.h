#pragma once

#include "engine/Engine.h"

namespace Velquor {

class LoadingUI;
class TextField;
class TextLocalizationFixer;

/// A random hint on the loading screen. It stays the same through one loading phase, across scenes and languages.
class LoadingHintUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OnShowLoadingScreen(bool isNewLoadingScreen);
    void PickRandomHint();
    void PickStoredHint();
    void HideForLackOfEntries(std::string_view operation);
    void ShowEntry(const std::string& key);
    std::vector<std::string> GetEntries() const;

    Ref<LoadingUI> loadingUI;
    std::string stringTable;
    Ref<TextField> text;
    Ref<TextLocalizationFixer> textLocalizationFixer;
};

}  // namespace Velquor
