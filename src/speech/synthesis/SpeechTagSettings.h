#pragma once

#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

struct SpeechTagPhrases {
    SpeechTag tag{};
    /// Single words, in any case.
    std::vector<std::string> phrases;

    void Describe(Fields& fields);
};

struct LanguageSpeechTagPhrase {
    std::string language;
    std::vector<SpeechTagPhrases> phraseTags;

    void Describe(Fields& fields);
};

/// The words of each language that a speaker underlines with a gesture.
class SpeechTagSettings : public DataAsset {
public:
    std::vector<LanguageSpeechTagPhrase> languageSpeechTagPhrases;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
