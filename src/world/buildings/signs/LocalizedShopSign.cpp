/*
 * Letters a shop's sign from a table of texts when `Initialize` is called with a city key.
 */
#include "world/buildings/signs/LocalizedShopSign.h"

#include "engine/render/Renderer.h"
#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"
#include "world/buildings/signs/CityLocalizedData.h"

namespace Velquor {

VQ_REGISTER(LocalizedShopSign);

void LocalizedShopSign::Describe(Fields& fields) {
    LetteredSign::Describe(fields);
    VQ_FIELDS(fields, iconRenderer, localizedSignTextData);
}

void LocalizedShopSign::Created() {
    if (!localizedSignTextData) Log::Warning("LocalizedShopSign is missing LocalizedSignTextData reference");
    // The fixer is not a described field but is found through the text, so that `Write` can run
    // it.
    signTextLocalizationFixer = signText->Find<TextLocalizationFixer>();
}

void LocalizedShopSign::Initialize(const std::string& cityKey) {
    // Four question marks tell a missing table from a missing city entry, for which the table
    // gives three.
    Write(localizedSignTextData ? localizedSignTextData->GetTextForCityKey(cityKey) : "????");
}

}  // namespace Velquor
