/*
 * Declares the handlers behind the translation and word explorer routes. Constructing the object
 * is all a caller does: the constructor hands the private handlers to the router, which calls them
 * from then on.
 */
#pragma once

// Translations and the word explorer.

#include "records/vocabulary/Translation.h"
#include "records/vocabulary/WordExplorer.h"
#include "server/conversation/LearnerProgress.h"
#include "server/http/Router.h"
#include "server/speech/Synthesizer.h"
#include "server/text/MachineTranslator.h"
#include "server/text/Translator.h"

namespace Velquor::Server {

class TranslationEndpoints {
public:
    // The router and the waiting line are used during construction and not kept as members; the
    // other arguments are.
    TranslationEndpoints(Router& router, const Content& content, const Translator& translator,
                         const Synthesizer& synthesizer, LearnerProgress& progress, const MachineTranslator& machine,
                         WaitingLine& translations);

private:
    TranslateTextResponseDto Translate(const Request& request, const TranslateTextDto& body);
    ExploreWordResponseDto ExploreWord(const Request& request, const ExploreWordDto& body);
    ExplorePhraseResponseDto ExplorePhrase(const Request& request, const ExplorePhraseDto& body);
    TranslateWordResponseDto TranslateWord(const Request& request, const TranslateWordDto& body);
    TranslatePhraseResponseDto TranslatePhrase(const Request& request, const TranslatePhraseDto& body);

    // Overwrites the unknown-word defaults that ExploreWord has put in the reply.
    void Explain(const Glossary::Word& word, const std::string& language, ExploreWordResponseDto& reply) const;
    const std::string& Phrase(PhraseKind kind, const std::string& language) const;
    void Check(const std::string& text, const std::string& language) const;

    // Held by reference and not owned, so all five must outlive this object.
    const Content& _content;
    const Translator& _translator;
    const MachineTranslator& _machine;
    const Synthesizer& _synthesizer;
    LearnerProgress& _progress;
};

}  // namespace Velquor::Server
