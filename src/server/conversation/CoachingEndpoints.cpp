/*
 * Serves the calls around a learner's answer: it suggests one, takes a recording down as text,
 * grades the words and explains the grade. The handlers work on a conversation loaded from the
 * store, and a Script built from it supplies the turn's lines and judges texts against them.
 * SpeechToText stores what it heard as an utterance, whose uuid Analyze takes to grade it.
 * GiveFeedback instead needs an answer that is already a message of the conversation, and relies
 * on the fit stored with it.
 */
#include "server/conversation/CoachingEndpoints.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "records/ErrorDetailsDto.h"
#include "server/conversation/Script.h"
#include "server/speech/Recognizer.h"
#include "server/store/Database.h"
#include "server/text/TokenInfo.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

using Quality = SpeechToTextResponseDto::ResultQuality;

// Bounds the body in bytes (2,097,152), apart from the limit in time below, since a small Opus
// file can still hold a long recording.
constexpr size_t LARGEST_UPLOAD = 2 * 1024 * 1024;
constexpr int LONGEST_RECORDING_MS = 60'000;
// Both thresholds are inclusive: 0.8 is high, 0.7 is medium and 0.67 is low. The medium one is
// also the bar for IsSure, so moving it changes how strictly spoken answers are judged.
constexpr float HIGH_CONFIDENCE = 0.8f;
constexpr float MEDIUM_CONFIDENCE = 0.68f;
// The coach's phrases have to spell this exactly, as GiveFeedback puts the model answer in its
// place.
constexpr const char* ANSWER_PLACEHOLDER = "{answer}";
// Counted in UTF-16 units, so a character outside the basic plane, such as an emoji, takes two.
constexpr int LONGEST_WISH = 2000;

struct Verdict {
    GrammaticalCorrectness grammar;
    ContextualAppropriateness context;
    PhraseKind comment;
};

// Looked up with `at`, which throws for a missing key, so a new Fit needs a row here. AnalysisOf
// reads the two grades and GiveFeedback the comment.
const std::map<Fit, Verdict> VERDICTS = {
    {Fit::Exact, {GrammaticalCorrectness::Perfect, ContextualAppropriateness::Fully, PhraseKind::CoachFits}},
    {Fit::Close, {GrammaticalCorrectness::MostlyCorrect, ContextualAppropriateness::Mostly, PhraseKind::CoachClose}},
    {Fit::HelpRequest,
     {GrammaticalCorrectness::Perfect, ContextualAppropriateness::Fully, PhraseKind::CoachAskedForHelp}},
    {Fit::Miss, {GrammaticalCorrectness::SomeMistakes, ContextualAppropriateness::Somewhat, PhraseKind::CoachMisses}},
};

Audio ReadRecording(const Request& request) {
    if (!request.file) throw HttpError::BadRequest("The recording is missing.");
    auto audio = Audio::FromOpusPackets(*request.file, Recognizer::SAMPLE_RATE, LONGEST_RECORDING_MS);
    if (!audio) throw HttpError::BadRequest("The recording is corrupt.");
    // The duration is known only once the packets are decoded, so this check cannot come earlier.
    // Exactly 60,000 ms still passes.
    if (audio->DurationMs() > LONGEST_RECORDING_MS) {
        throw HttpError(413, ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_FILE_TOO_LARGE, "The recording is too long.");
    }
    // The move is spelled out because returning `*audio` would copy the samples out of the
    // optional.
    return std::move(*audio);
}

// Turns the two outcomes without a usable text into errors with codes of their own, so that the
// client can tell silence from unclear speech.
void RequireRecognized(const Recognition& heard) {
    if (heard.outcome == Recognition::Outcome::NothingHeard) {
        throw HttpError(422, ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_NO_RESULT, "No speech was heard.");
    }
    if (heard.outcome == Recognition::Outcome::NotRecognized) {
        throw HttpError(422, ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_NOT_RECOGNIZED, "The speech was not recognised.");
    }
}

}  // namespace

Quality CoachingEndpoints::QualityOf(float confidence) {
    if (confidence >= HIGH_CONFIDENCE) return Quality::HighQuality;
    return confidence >= MEDIUM_CONFIDENCE ? Quality::MediumQuality : Quality::LowQuality;
}

// Medium quality is enough. The conversation's Speak handler uses the same test, so that an answer
// is judged there as strictly as in its analysis.
bool CoachingEndpoints::IsSure(float confidence) {
    return QualityOf(confidence) != Quality::LowQuality;
}

CoachingEndpoints::CoachingEndpoints(Router& router, Database& database, const Content& content,
                                     ConversationStore& store, LearnerProgress& progress, Recognizer& recognizer,
                                     WaitingLine& recognitions, const MachineTranslator& translator,
                                     WaitingLine& translations)
    : _database(database),
      _content(content),
      _store(store),
      _progress(progress),
      _recognizer(recognizer),
      _translator(translator) {
    router.Post("/conversation/suggest", this, &CoachingEndpoints::Suggest);
    // This route and speechToText are the concurrent ones. Both handlers do their first reads
    // inside a Transaction and end it before the translation or the recognition begins.
    router.Post("/conversation/getCustomSuggestion", this, &CoachingEndpoints::SuggestCustom,
                {.isConcurrent = true, .line = &translations});
    // A body over the limit gets the same error code as a recording that lasts too long, so the
    // client has one case to handle.
    router.Post("/conversation/speechToText", this, &CoachingEndpoints::SpeechToText,
                {.isConcurrent = true,
                 .largestBody = LARGEST_UPLOAD,
                 .tooLargeCode = ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_FILE_TOO_LARGE,
                 .line = &recognitions,
                 .bodyType = RouteOptions::FORM});
    router.Post("/conversation/getSpeechAnalysis", this, &CoachingEndpoints::Analyze);
    router.Post("/conversation/getCoachInputFeedbackV2", this, &CoachingEndpoints::GiveFeedback);
    router.Post("/conversation/listenToVocabulary", this, &CoachingEndpoints::NoteListening);
}

SuggestForConversationResponseV2Dto CoachingEndpoints::Suggest(const Request& request,
                                                               const SuggestForConversationV2Dto& body) {
    const Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    // The modulo below is unsigned, so a negative index would turn into a huge number and pick an
    // arbitrary option. Larger ones wrap around: with 3 options, index 4 gives the second.
    if (body.Index < 0) throw HttpError::BadRequest("The index is negative.");
    const auto options = Script(_content, conversation).Options(conversation.Step());
    const std::string& text = options[body.Index % options.size()].In(conversation.language);
    return {.Suggestion = {text, TokenInfo(text, conversation.language)}};
}

GetCustomSuggestionResponseDto CoachingEndpoints::SuggestCustom(const Request& request,
                                                                const GetCustomSuggestionDto& body) {
    if (Utf16::Length(body.Text) > LONGEST_WISH) throw HttpError::BadRequest("The text is too long.");
    // Declared outside the block so that they outlive the transaction, which ends before any
    // matching or translating.
    Conversation conversation;
    std::string origin;
    {
        const Transaction reading(_database);
        conversation = _store.Get(request.accountId, body.ConversationUuid);
        origin = OriginLanguageOf(conversation);
    }

    // One of the turn's own lines, said in either language, is answered as its author wrote it; anything else is
    // translated, and where it cannot be, there is no suggestion rather than a line that says something else. A
    // learner of their own language has said it already as it is said.
    const auto line =
        Script(_content, conversation).Matching(conversation.Step(), body.Text, {origin, conversation.language});
    // Stays empty if the translator gives nothing, or if a learner of their own language sent a
    // text without words. Both end in the one error below.
    std::optional<std::string> text;
    if (line) {
        text = line->In(conversation.language);
    } else if (origin != conversation.language) {
        text = _translator.Translate(body.Text, origin, conversation.language);
    } else if (!Tokenizer::Words(body.Text).empty()) {
        text = Strings::Trim(body.Text);
    }
    if (!text) throw HttpError(422, "NO_SUGGESTION", "There is no translation of this text.");
    return {conversation.uuid, *text, TokenInfo(*text, conversation.language)};
}

SpeechToTextResponseDto CoachingEndpoints::SpeechToText(const Request& request, const SpeechToTextDto& body) {
    Conversation conversation;
    // A set, so that a learner whose own language is the one being learnt does not have each line
    // listed twice.
    std::set<std::string> languages;
    {
        const Transaction reading(_database);
        conversation = _store.Get(request.accountId, body.ConversationUuid);
        languages.insert(conversation.language);
        // To get a suggestion, learners may say what they mean in their own language.
        if (body.Type == SpeechToTextType::GetCustomSuggestion) languages.insert(OriginLanguageOf(conversation));
    }

    // Holds one entry per option and admitted language: 3 options in "es" and "en" give 6 lines if
    // both are admitted, and 3 if only "es" is.
    std::vector<ExpectedLine> lines;
    for (const Line& option : Script(_content, conversation).Options(conversation.Step())) {
        for (const auto& [language, text] : option.texts) {
            if (languages.contains(language)) lines.push_back({text, language});
        }
    }
    // A shorter way to ask for help is heard as the way that it says, which the conversation knows.
    for (const auto& [shortForm, request] : _content.ShortHelpRequests()) {
        // Within this loop `request` is the full help request and hides the HTTP request of the
        // same name, which is meant again after it.
        for (const auto& [language, text] : shortForm->texts) {
            if (languages.contains(language)) lines.push_back({text, language, request->In(language)});
        }
    }
    // The last argument depends on the admitted languages: for a learner of "es" from "en" it is
    // true only when a custom suggestion is asked for.
    const Recognition heard = _recognizer.Recognize(ReadRecording(request), lines, languages.contains("en"));
    // Has to come before the reply is built, which stores the utterance; silence must not leave
    // one behind.
    RequireRecognized(heard);
    return {.Text = heard.text,
            .Segments = {{heard.text, QualityOf(heard.confidence)}},
            .DurationMs = heard.durationMs,
            .InitialSilenceMs = heard.startMs,
            .SpeechTranscriptUuid =
                _store.AddUtterance({conversation.uuid, conversation.Step(), heard.text, heard.confidence})};
}

CoachingEndpoints::Analysis CoachingEndpoints::AnalysisOf(const Script& script, int step, const std::string& text,
                                                          float confidence) {
    // Sureness counts twice: in how the script judges the text, and in the grammar grade of
    // English that is off the script.
    const bool isSure = IsSure(confidence);
    const Fit fit = script.Judge(step, text, isSure);
    // English taken down by dictation that is like none of the lines is something else said, not a line said wrong:
    // no answer to the question, and no mistake that anyone heard, though words taken down unsurely may not all be
    // right.
    if (script.Language() == "en" && fit == Fit::Miss && script.IsOffScript(step, text)) {
        return {isSure ? GrammaticalCorrectness::Perfect : GrammaticalCorrectness::MostlyCorrect,
                ContextualAppropriateness::Inappropriate};
    }
    // Reached by a miss in other languages too, such as Spanish, which is graded SomeMistakes and
    // Somewhat without asking whether it is off the script.
    const Verdict& verdict = VERDICTS.at(fit);
    return {verdict.grammar, verdict.context};
}

GetSpeechAnalysisResponseDto CoachingEndpoints::Analyze(const Request& request, const GetSpeechAnalysisDto& body) {
    const auto utterance = _store.GetUtterance(body.SpeechTranscriptUuid);
    // The utterance is found by its uuid alone; this is the lookup that takes the account. The
    // analysis then uses the utterance's own step, since the mission may have moved on.
    const Conversation conversation = _store.Get(request.accountId, utterance.conversationUuid);
    const Analysis analysis =
        AnalysisOf(Script(_content, conversation), utterance.step, utterance.text, utterance.confidence);
    // Feedback is indicated for close answers, misses and words off the script, but not for exact
    // answers or requests for help.
    return {.PlayerMessageWithTokenInfo = TokenInfo(utterance.text, conversation.language),
            .IndicateFeedback = analysis.context != ContextualAppropriateness::Fully,
            .GrammaticalCorrectness = analysis.grammar,
            .ContextualAppropriateness = analysis.context};
}

GetCoachInputFeedbackResponseDto CoachingEndpoints::GiveFeedback(const Request& request,
                                                                 const GetCoachInputFeedbackV2Dto& body) {
    Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    const auto answer = std::ranges::find(conversation.messages, body.FeedbackForMessageUuid, &Message::uuid);
    // A character's line is treated like an unknown message, since only the learner's messages
    // carry a fit to comment on.
    if (answer == conversation.messages.end() || !answer->isFromLearner) {
        throw HttpError::NotFound("The answer is unknown.");
    }
    // The comment is drawn once and stored, so asking again returns the same text and uuid.
    // SetFeedback has to fill in both on this very message, as they are dereferenced below.
    if (!answer->feedback) {
        const Line& comment = _content.DrawPhrase(VERDICTS.at(answer->fit).comment);
        // Takes the step of the answer, not of the conversation, which an accepted answer has
        // already moved on.
        const std::string model = Script(_content, conversation).ClosestAnswer(answer->step, answer->text);
        _store.SetFeedback(*answer,
                           Strings::Replace(comment.In(OriginLanguageOf(conversation)), ANSWER_PLACEHOLDER, model));
    }
    return {conversation.uuid, *answer->feedbackUuid, *answer->feedback};
}

ListenToVocabularyResponseDto CoachingEndpoints::NoteListening(const Request& request,
                                                               const ListenToVocabularyDto& body) {
    // A given code wins, and an empty one counts as missing. Without a conversation to fall back
    // on, the language is passed on empty.
    std::string language = body.LanguageCode.value_or("");
    if (language.empty() && !Strings::IsNullOrEmpty(body.ConversationUuid)) {
        language = _store.Get(request.accountId, *body.ConversationUuid).language;
    }
    _progress.NoteListening(request.accountId, language, body.Text);
    return {};
}

// The origin language belongs to the session, so this is another read of stored data; the
// concurrent handlers call it before their Transaction ends.
std::string CoachingEndpoints::OriginLanguageOf(const Conversation& conversation) {
    return _progress.GetSession(conversation.accountId, conversation.sessionUuid).originLanguage;
}

}  // namespace Velquor::Server
