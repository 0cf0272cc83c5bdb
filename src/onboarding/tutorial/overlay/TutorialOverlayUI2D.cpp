/*
 * Joins the dimmer and the message box into one overlay for a named element. UpdateUI finds the
 * target and prepares both parts, and Show is meant to follow only when it returns true. The box's
 * button leads to Hide, which raises OnHidden.
 */
#include "onboarding/tutorial/overlay/TutorialOverlayUI2D.h"

#include "onboarding/tutorial/overlay/TutorialOverlayDimmer.h"
#include "onboarding/tutorial/overlay/TutorialOverlayInfoBox.h"
#include "onboarding/tutorial/overlay/UIElementIdentifier.h"
#include "services/localization/Localizor.h"

namespace Velquor {

VQ_REGISTER(TutorialOverlayUI2D);

void TutorialOverlayUI2D::Describe(Fields& fields) {
    VQ_REQUIRED(fields, Dimmer, InfoBox);
}

void TutorialOverlayUI2D::Created() {
    Listen(InfoBox->OnButtonClicked, &TutorialOverlayUI2D::Hide);
}

void TutorialOverlayUI2D::Destroyed() {
    // Listeners still hear of the end if the overlay is destroyed while shown; after Hide the flag
    // is false and nothing is raised twice.
    if (_isShown) OnHidden.Raise();
}

Ref<Object> TutorialOverlayUI2D::GetUIElementById(const std::string& elementId) {
    for (const Ref<UIElementIdentifier>& element : Scenes::FindAll<UIElementIdentifier>()) {
        // With duplicate ids, the first element found wins.
        if (element->ElementId() == elementId) return element->Self();
    }
    Log::Warning("UI Element with Id {} not found.", elementId);
    return {};
}

bool TutorialOverlayUI2D::UpdateUI(const TutorialOverlayData& data) {
    const Ref<Object> target = GetUIElementById(data.targetUIElementId);
    // Leaves early, so the dimmer and box keep their earlier content.
    if (!target) return false;
    Dimmer->Initialize(*target);
    InfoBox->Initialize(*target, Localizor::Text("Tutorial", data.messageLocalizationKey),
                        Localizor::Text("Tutorial", "overlay.confirm"));
    return true;
}

void TutorialOverlayUI2D::Show() {
    _isShown = true;
    Dimmer->Show();
    InfoBox->Show();
}

void TutorialOverlayUI2D::Hide() {
    if (!std::exchange(_isShown, false)) return;
    Dimmer->Hide();
    InfoBox->Hide();
    OnHidden.Raise();
}

}  // namespace Velquor
