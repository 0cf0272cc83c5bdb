/*
 * Fills a message box, places it near its target and passes its button's click on. Initialize sets
 * text and position, while Show and Hide only fade.
 */
#include "onboarding/tutorial/overlay/TutorialOverlayInfoBox.h"

#include "engine/text/TextField.h"
#include "engine/ui/layout/Layout.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(TutorialOverlayInfoBox);

void TutorialOverlayInfoBox::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canvasRect, text, buttonText, button);
    VQ_FIELDS(fields, margin, padding);
}

void TutorialOverlayInfoBox::Created() {
    _fadeUI = Require<FadeUI>();
    _fadeUI->HideInstant();
    Listen(button->OnButtonClicked, [this] { OnButtonClicked.Raise(); });
}

void TutorialOverlayInfoBox::Initialize(const Object& target, std::string message, std::string buttonLabel) {
    text->SetText(std::move(message));
    buttonText->SetText(std::move(buttonLabel));
    // New text can change the box's size, which PlaceBeside reads, so the layout is brought up to
    // date first.
    Layout::Rebuild();
    PlaceBeside(target);
}

void TutorialOverlayInfoBox::Show() {
    _fadeUI->AnimateIn();
}

void TutorialOverlayInfoBox::Hide() {
    _fadeUI->AnimateOut();
}

void TutorialOverlayInfoBox::PlaceBeside(const Object& target) {
    const Vec2 point = canvasRect->ToLocalPoint(target.Position());
    const Vec2 half = Self()->Size() / 2.f;
    const Vec2 lowest = canvasRect->LocalRect().min + margin + half;
    const Vec2 highest = canvasRect->LocalRect().Max() - margin - half;
    const Vec2 away = padding + half;

    Vec2 centre(point.x + away.x, point.y - away.y);
    // Flips to the left when the right side lacks room. With a target at 300, an offset of 120 and
    // a limit of 350, the centre moves from 420 to 180.
    if (centre.x > highest.x) centre.x = point.x - away.x;
    if (centre.y < lowest.y) centre.y = point.y + away.y;
    // Clamps the centre inside the margins. The lower bound is applied last, so it wins if the box
    // is larger than the room.
    Self()->SetPosition(canvasRect->ToWorldPoint({glm::max(lowest, glm::min(centre, highest)), 0}));
}

}  // namespace Velquor
