/*
 * Turns a language of the content into the records sent to the client; the short key doubles as
 * language code, and "es-ES" gives the voice "es-ES-Guide".
 */
#include "server/content/Places.h"

namespace Velquor::Server {

LanguageGameDto Language::ToRecord() const {
    return {.Id = id,
            .ShortName = key,
            .EnglishName = englishName,
            .NativeName = nativeName,
            .IsLearnable = true,
            .CapitalizeLanguageNames = capitalizesNames,
            .Iso6391LanguageCode = key};
}

AssistantVoiceGameV2Dto Language::AssistantVoice() const {
    return {.AzureVoice = {VoiceProvider::Azure, locale + "-Guide", 1, 1}};
}

}  // namespace Velquor::Server
