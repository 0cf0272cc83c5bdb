#pragma once

#include "onboarding/intro/options/SelectableButtonUI.h"

namespace Velquor {

class ImageFromUrlEnv;
class TextLocalizationFixer;

/// An answer to one of the robot's questions: a name, and perhaps an emoji.
class IntroOptionButtonUI : public SelectableButtonUI {
protected:
    void Describe(Fields& fields) override;

    void ShowOption(std::string name, const std::string& emojiKey);

private:
    /// Only the skills have no pictures.
    virtual bool HasIcon() const { return true; }

    Ref<TextLocalizationFixer> nameText;
    Ref<ImageFromUrlEnv> icon;
};

/// Such a button with the value that it stands for. `Button` is the class that derives from this.
template <class Button, class Value>
class OptionButtonUI : public IntroOptionButtonUI {
public:
    Event<Ref<Button>> OnButtonClicked;

    void Initialize(Value value, std::string localizedName, const std::string& emojiKey = {}) {
        _value = std::move(value);
        ShowOption(std::move(localizedName), emojiKey);
    }

protected:
    Value _value{};

private:
    void HandleButtonClicked() override { OnButtonClicked.Raise(static_cast<Button*>(this)); }
};

}  // namespace Velquor
