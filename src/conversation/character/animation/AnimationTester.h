#pragma once

#include "conversation/character/animation/AnimationContainer.h"

namespace Velquor {

class CharacterAnimatorV2;

/// For development: put it beside a `CharacterAnimatorV2` to get buttons that try its clips.
class AnimationTester : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void AddButton(const std::string& label, std::function<void()> action);
    void PlayTestClip();
    void StartTestSentence();

    AnimationContainer testClip;
    float testDuration = 0;

    Ref<CharacterAnimatorV2> _characterAnimator;
    Ref<Object> _buttonTemplate;
};

}  // namespace Velquor
