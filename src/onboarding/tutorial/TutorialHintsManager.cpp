/*
 * Owns the hint controllers and drives them through the component's own life cycle: built and
 * woken in `Created`, started in `FirstFrame`, then updated every frame until `Destroyed`. Beside
 * them it keeps the registered visuals by hint type. Controllers never store visuals; they ask for
 * the current list when they show or hide, so scenes may come and go in between.
 */
#include "onboarding/tutorial/TutorialHintsManager.h"

#include "onboarding/tutorial/controllers/EarthInteractionHintTutorialController.h"
#include "onboarding/tutorial/controllers/LongResponseTimeHintTutorialController.h"
#include "onboarding/tutorial/controllers/LongSynthesisHintTutorialController.h"
#include "onboarding/tutorial/controllers/MobileTalkTutorialController.h"
#include "onboarding/tutorial/controllers/SpeechNotRecognizedHintTutorialController.h"
#include "onboarding/tutorial/controllers/VrClickTutorialController.h"
#include "onboarding/tutorial/controllers/VrTalkTutorialController.h"

namespace Velquor {

VQ_REGISTER(TutorialHintsManager);

// Both are defined here because the header only declares the controller type, and destroying a
// `unique_ptr` needs the complete one.
TutorialHintsManager::TutorialHintsManager() = default;
TutorialHintsManager::~TutorialHintsManager() = default;

void TutorialHintsManager::Describe(Fields& fields) {
    VQ_FIELDS(fields, RobotIntroTemplate);
}

void TutorialHintsManager::Created() {
    tutorialControllers.push_back(std::make_unique<VrTalkTutorialController>(this));
    tutorialControllers.push_back(std::make_unique<MobileTalkTutorialController>(this));
    tutorialControllers.push_back(std::make_unique<VrClickTutorialController>(this));
    tutorialControllers.push_back(std::make_unique<LongSynthesisHintTutorialController>(this));
    tutorialControllers.push_back(std::make_unique<SpeechNotRecognizedHintTutorialController>(this));
    tutorialControllers.push_back(std::make_unique<LongResponseTimeHintTutorialController>(this));
    tutorialControllers.push_back(std::make_unique<EarthInteractionHintTutorialController>(this));
    // Waking is a second pass, so a controller can already look up any other in its `OnAwake`.
    for (const auto& controller : tutorialControllers) controller->OnAwake();
}

void TutorialHintsManager::FirstFrame() {
    for (const auto& controller : tutorialControllers) controller->OnStart();
}

void TutorialHintsManager::Update() {
    for (const auto& controller : tutorialControllers) controller->OnUpdate();
}

void TutorialHintsManager::Destroyed() {
    for (const auto& controller : tutorialControllers) controller->OnDestroy();
    // Every controller has had its `OnDestroy` before the first one is freed.
    tutorialControllers.clear();
}

void TutorialHintsManager::RegisterTutorialUI(TutorialHintType tutorialType, Ref<TutorialHintUI> tutorialHintUI) {
    registeredTutorialUIs[tutorialType].push_back(tutorialHintUI);
}

void TutorialHintsManager::UnregisterTutorialUI(TutorialHintType tutorialType, Ref<TutorialHintUI> tutorialHintUI) {
    const auto found = registeredTutorialUIs.find(tutorialType);
    // Looking up with `find` rather than `[]` keeps an unknown type from gaining an empty list.
    if (found == registeredTutorialUIs.end()) return;
    // A visual that registered twice is also hidden twice, so each registration goes on its own.
    const auto first = std::ranges::find(found->second, tutorialHintUI);
    if (first != found->second.end()) found->second.erase(first);
}

// Hands out a copy, so a visual that registers or unregisters while a caller loops over the result
// does not disturb that loop.
std::vector<Ref<TutorialHintUI>> TutorialHintsManager::GetRegisteredTutorialUIsForType(
    TutorialHintType tutorialType) const {
    const auto found = registeredTutorialUIs.find(tutorialType);
    return found == registeredTutorialUIs.end() ? std::vector<Ref<TutorialHintUI>>() : found->second;
}

// Asks each controller for its type and returns the first match, or null if there is none. The
// manager keeps ownership, so the result is valid only until `Destroyed`.
Ref<BaseTutorialHintController> TutorialHintsManager::GetTutorialControllerForType(
    TutorialHintType tutorialType) const {
    const auto found =
        std::ranges::find(tutorialControllers, tutorialType, &BaseTutorialHintController::GetTutorialType);
    return found == tutorialControllers.end() ? nullptr : found->get();
}

}  // namespace Velquor
