#pragma once

#include "onboarding/tutorial/TutorialHintsManager.h"

namespace Velquor {

class BaseTutorialHint;

/// One visual of a hint, made of any number of cues. It registers under its type on its first frame.
class TutorialHintUI : public Component {
public:
    void Show(bool playSound);
    void Hide();
    bool IsShown() const { return isShown; }

protected:
    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void Destroyed() override;

    TutorialHintsManager::TutorialHintType tutorialType{};
    std::vector<Ref<BaseTutorialHint>> hintComponents;

    bool isShown = false;
};

}  // namespace Velquor
