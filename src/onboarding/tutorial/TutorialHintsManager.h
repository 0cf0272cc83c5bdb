#pragma once

#include "engine/Engine.h"
#include "engine/assets/LazyTemplate.h"

namespace Velquor {

class BaseTutorialHintController;
class TutorialHintUI;

/// Brings up small cues when the learner seems stuck. One controller for each kind of hint decides when; the visuals
/// come and go with their scenes and register here.
class TutorialHintsManager : public Component {
public:
    VQ_MEMBER_ENUM(TutorialHintType, None, VrControlsClick, VrControlsTalk, LongSynthesisHint, SpeechNotRecognizedHint,
                   TranslateHint, ReadAloudHint, MobileControlsTalk, LongResponseTimeHint, EarthInteractionHint);

    /// The guide robot with everything that both intro parts need.
    LazyTemplate RobotIntroTemplate;

    TutorialHintsManager();
    ~TutorialHintsManager() override;

    void RegisterTutorialUI(TutorialHintType tutorialType, Ref<TutorialHintUI> tutorialHintUI);
    void UnregisterTutorialUI(TutorialHintType tutorialType, Ref<TutorialHintUI> tutorialHintUI);
    std::vector<Ref<TutorialHintUI>> GetRegisteredTutorialUIsForType(TutorialHintType tutorialType) const;
    /// Empty for the translate and read-aloud hints, whose controllers are not in use.
    Ref<BaseTutorialHintController> GetTutorialControllerForType(TutorialHintType tutorialType) const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Update() override;
    void Destroyed() override;

    std::vector<std::unique_ptr<BaseTutorialHintController>> tutorialControllers;
    std::map<TutorialHintType, std::vector<Ref<TutorialHintUI>>> registeredTutorialUIs;
};

}  // namespace Velquor
