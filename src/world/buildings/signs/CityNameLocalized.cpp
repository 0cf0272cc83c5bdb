/*
 * Letters a sign when the environment is initialized. `CitySign` does the listening for both kinds
 * of sign, and the virtual handler picks what is used: the city's name goes straight to `Write`,
 * while its key is first looked up in the table of texts.
 */
#include "world/buildings/signs/CityNameLocalized.h"

#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"
#include "world/buildings/signs/CityLocalizedData.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(CityNameLocalized);
VQ_REGISTER(CityNameLocalizedText);

void CitySign::Describe(Fields& fields) {
    LetteredSign::Describe(fields);
    // `LetteredSign` leaves the fixer optional; these signs require it.
    VQ_REQUIRED(fields, signTextLocalizationFixer);
    fields.SetMissingText("CityLocalizedText is missing required references");
}

void CitySign::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, &CitySign::HandleEnvironmentInitialized);
}

void CityNameLocalized::HandleEnvironmentInitialized(const EnvironmentInfo& info) {
    InitializeForCity(info.cityInfo.Name);
}

void CityNameLocalizedText::Describe(Fields& fields) {
    CitySign::Describe(fields);
    VQ_FIELDS(fields, localizedText, debugCityKey);
}

void CityNameLocalizedText::HandleEnvironmentInitialized(const EnvironmentInfo& info) {
    InitializeForCity(info.cityInfo.Key);
}

void CityNameLocalizedText::InitializeForCity(const std::string& cityKey) {
    // Without a table the sign keeps the text it has.
    if (localizedText) Write(localizedText->GetTextForCityKey(cityKey));
}

void CityNameLocalizedText::DebugPreview() {
    // Sets the field directly, so the fixer that `Write` calls does not run in the preview.
    if (localizedText) signText->SetText(localizedText->GetTextForCityKey(debugCityKey));
}

}  // namespace Velquor
