/*
 * Lists the members of the tag settings for the engine's field system, at each of their three
 * nested levels.
 */
#include "speech/synthesis/SpeechTagSettings.h"

namespace Velquor {

VQ_REGISTER(SpeechTagSettings);

void SpeechTagPhrases::Describe(Fields& fields) {
    VQ_FIELDS(fields, tag, phrases);
}

void LanguageSpeechTagPhrase::Describe(Fields& fields) {
    VQ_FIELDS(fields, language, phraseTags);
}

void SpeechTagSettings::Describe(Fields& fields) {
    VQ_FIELDS(fields, languageSpeechTagPhrases);
}

}  // namespace Velquor
