/*
 * Writes the time left in a division in its largest fitting unit and marks the last stretch with
 * other colours and a pulse. `Initialize` sets the end time, the text and the look together and
 * fades the display in the first time. Nothing here counts down, so the owner has to call it again
 * to move the time on.
 */
#include "cityhome/leagues/LeagueDivisionTimeLeftUI.h"

#include "engine/core/NumberFormat.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"

namespace Velquor {
namespace {

constexpr float FADE_IN_SECONDS = 0.15f;

std::string InUnit(std::string_view unitKey, double amount) {
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. A division that is already
    // over gives a negative amount, which becomes 0.
    const int number = std::max(static_cast<int>(NumberFormat::RoundHalfToEven(amount)), 0);
    return Localizor::Text("Misc", unitKey, {{"number", std::to_string(number)}});
}

// Whole units choose the unit, but the rounded total is shown: 1 day 18 hours is 1.75 days and
// reads as 2 days, while 23 hours 40 minutes stays in hours and reads as 24.
std::string InLargestUnit(TimeSpan time) {
    if (time.Days() >= 1) return InUnit("Unit.Time.Days", time.TotalDays());
    if (time.Hours() >= 1) return InUnit("Unit.Time.Hours", time.TotalHours());
    return InUnit("Unit.Time.Minutes", time.TotalMinutes());
}

}  // namespace

VQ_REGISTER(LeagueDivisionTimeLeftUI);

void LeagueDivisionTimeLeftUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, timeLeftText, pulsatingEffect, iconImage, alphaGroup);
    VQ_FIELDS(fields, colorTextDefault, colorIconDefault, colorTextHighlighted, colorIconHighlighted);
}

void LeagueDivisionTimeLeftUI::Created() {
    // Hidden until `Initialize` supplies an end time, so a text written before that by a change of
    // language is not seen.
    alphaGroup->SetAlpha(0);
    Listen(LocalizationManager::OnOriginLanguageChanged, &LeagueDivisionTimeLeftUI::UpdateText);
}

void LeagueDivisionTimeLeftUI::Initialize(DateTime divisionStartedUtc, DateTime divisionWillEndUtc) {
    _divisionWillEndUtc = divisionWillEndUtc;
    UpdateText();

    const double secondsLeft = (divisionWillEndUtc - DateTime::UtcNow()).TotalSeconds();
    const double length = (divisionWillEndUtc - divisionStartedUtc).TotalSeconds();
    // With a division of 7 days, or 168 hours, this turns true below 25.2 hours. It stays true
    // after the end, when `secondsLeft` is negative.
    const bool isEnding = secondsLeft < length * PercentTimeLeftToStartPulsating;
    pulsatingEffect->SetEnabled(isEnding);
    timeLeftText->SetColor(isEnding ? colorTextHighlighted : colorTextDefault);
    iconImage->SetColor(isEnding ? colorIconHighlighted : colorIconDefault);
    if (alphaGroup->Alpha() < 1) Animate(alphaGroup, Prop::Alpha, 1, FADE_IN_SECONDS);
}

// A change of language measures the time anew as well, whereas colours and pulse stay as the last
// `Initialize` chose them.
void LeagueDivisionTimeLeftUI::UpdateText() {
    const std::string time = InLargestUnit(_divisionWillEndUtc - DateTime::UtcNow());
    timeLeftText->SetText(Localizor::Text("League", "TimeRemaining", {{"time", time}}));
}

}  // namespace Velquor
