#pragma once

// The calls around the learner's answer: suggesting it, hearing it, and commenting on it.

#include "records/conversation/Coaching.h"
#include "records/speech/SpeechToText.h"
#include "records/vocabulary/WordExplorer.h"
#include "server/conversation/ConversationStore.h"
#include "server/conversation/LearnerProgress.h"
#include "server/http/Router.h"
#include "server/text/MachineTranslator.h"

namespace Velquor::Server {

struct Content;
class Recognizer;
class Script;

class CoachingEndpoints {
public:
    CoachingEndpoints(Router& router, Database& database, const Content& content, ConversationStore& store,
                      LearnerProgress& progress, Recognizer& recognizer, WaitingLine& recognitions,
                      const MachineTranslator& translator, WaitingLine& translations);

    /// How a recognition's confidence is rated to the learner.
    static SpeechToTextResponseDto::ResultQuality QualityOf(float confidence);
    /// Whether a text taken down with this confidence may count as said word for word.
    static bool IsSure(float confidence);

    struct Analysis {
        GrammaticalCorrectness grammar;
        ContextualAppropriateness context;
    };
    /// How the learner's words at a turn of a script, taken down with this confidence, are analysed.
    static Analysis AnalysisOf(const Script& script, int step, const std::string& text, float confidence);

private:
    SuggestForConversationResponseV2Dto Suggest(const Request& request, const SuggestForConversationV2Dto& body);
    GetCustomSuggestionResponseDto SuggestCustom(const Request& request, const GetCustomSuggestionDto& body);
    SpeechToTextResponseDto SpeechToText(const Request& request, const SpeechToTextDto& body);
    GetSpeechAnalysisResponseDto Analyze(const Request& request, const GetSpeechAnalysisDto& body);
    GetCoachInputFeedbackResponseDto GiveFeedback(const Request& request, const GetCoachInputFeedbackV2Dto& body);
    ListenToVocabularyResponseDto NoteListening(const Request& request, const ListenToVocabularyDto& body);

    std::string OriginLanguageOf(const Conversation& conversation);

    Database& _database;
    const Content& _content;
    ConversationStore& _store;
    LearnerProgress& _progress;
    Recognizer& _recognizer;
    const MachineTranslator& _translator;
};

}  // namespace Velquor::Server
