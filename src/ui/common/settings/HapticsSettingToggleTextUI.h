#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;
class TextLocalizationFixer;

/// Says whether haptics are on, and trembles when they are switched on.
class HapticsSettingToggleTextUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { ShowStoredState(); }

    void HandlePreferenceChanged(const std::string& key);
    void ShowStoredState();

    Ref<TextField> text;
    Ref<TextLocalizationFixer> textLocalizationFixer;
    std::string localizationTable;
    std::string localizationKeyOn;
    std::string localizationKeyOff;

    bool _isOn = false;
};

}  // namespace Velquor
