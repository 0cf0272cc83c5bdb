/*
 * Drives the conversation and coaching endpoints through the router with requests like the app's,
 * and checks replies, status codes and what is stored. The fixture hands both sets of endpoints
 * the same ConversationStore, so an answer spoken through one can be judged, analysed or taken
 * back through the other. Start comes first in a test, because it keeps the uuid that the other
 * helpers send. Session, city and learner's language come from FakeProgress, which tests change
 * directly, and a test becomes another learner by setting the token. Some checks go past the
 * router to Script and CoachingEndpoints::AnalysisOf, where turn and confidence can be given at
 * will.
 */
#include "server/FakeProgress.h"
#include "server/RouterFixture.h"
#include "server/SpokenUpload.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/conversation/ConversationEndpoints.h"
#include "server/conversation/Script.h"

namespace Velquor::Server {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Holds one current conversation at a time: a second Start replaces the uuid, and the helpers then
// no longer reach the earlier conversation.
class ServerConversation : public RouterFixture {
protected:
    // Picks the first person of the session's city, so a test that changes the city gets a fitting
    // partner without naming one.
    StartConversationV2Dto StartRequest(const Mission& mission) {
        const City& city = Require(content.cities, &City::id, progress.session.cityId);
        return {FakeProgress::SESSION, content.CharactersOf(city).front()->uuid, 1, mission.id};
    }
    StartConversationResponseV2Dto Start(const Mission& mission) {
        auto reply = Call<StartConversationResponseV2Dto>("/conversation/start", StartRequest(mission));
        uuid = reply.ConversationUuid;
        return reply;
    }
    SpeakInConversationResponseV2Dto Speak(const std::string& text) {
        return Call<SpeakInConversationResponseV2Dto>("/conversation/speak",
                                                      SpeakInConversationV2Dto{uuid, text, 2, 1});
    }
    // The tests use indexes 0 to 2 for answers that move the turn on, and 3 for a line that leaves
    // it where it is.
    std::string Suggest(int index) {
        return Call<SuggestForConversationResponseV2Dto>("/conversation/suggest",
                                                         SuggestForConversationV2Dto{uuid, index})
            .Suggestion.Text;
    }
    // The reply must carry a message id, as it is dereferenced without a check.
    int Reaction(const SpeakInConversationResponseV2Dto& reply) {
        return Call<ReactToSpeakResponseDto>("/conversation/reactToSpeak", ReactToSpeakDto{uuid, *reply.MessageId})
            .AffectionScore;
    }
    // Returns the bare response, so that a test can read either the transcript or the error code
    // from it.
    Response Upload(const std::string& bytes, SpeechToTextType type = SpeechToTextType::SpeakInConversation) {
        return Send({.path = "/conversation/speechToText",
                     .fields = ToFormFields(SpeechToTextDto{type, uuid, 44100, 1, true}),
                     .file = bytes});
    }
    // Makes the sound of an upload from text, so no recordings are needed. The 500 asks for a
    // pause at the start, which the upload test finds again as initial silence.
    std::string Spoken(const std::string& text, const char* language = "es") {
        return PackForUpload(synthesizer.Speak(text, {language, "Ash"}, {{0, 500}}).audio);
    }

    // Members are built in the order in which they stand, so progress and store have to come
    // before the endpoints that are handed them.
    FakeProgress progress;
    ConversationStore store{database};
    ConversationEndpoints conversations{router, content, store, progress};
    std::string SuggestFor(const std::string& wish) {
        return Call<GetCustomSuggestionResponseDto>("/conversation/getCustomSuggestion",
                                                    GetCustomSuggestionDto{uuid, wish, 5})
            .Suggestion;
    }

    // Translator and waiting line are passed to coaching, and have to stay declared before it.
    const MachineTranslator translator;
    WaitingLine translations{4, 5};
    CoachingEndpoints coaching{router,     database,     content,    store,       progress,
                               recognizer, recognitions, translator, translations};
    std::string uuid;
};

TEST_F(ServerConversation, EveryMissionRunsToItsEndOnSuggestionsInEveryCity) {
    for (const City& city : content.cities) {
        // Set before Start, because StartRequest reads the city from here.
        progress.session.cityId = city.id;
        for (const Mission& mission : content.missions) {
            SCOPED_TRACE(city.key + " " + mission.key);
            // A brace left in the opening line would mean a placeholder that was not filled in.
            EXPECT_THAT(*Start(mission).FirstMessage, testing::Not(HasSubstr("{")));
            for (int step = 1; step <= mission.Goal(); ++step) {
                // The remainder runs 1, 2, 0, 1 and so on, so different suggestions are tried and
                // not just the first.
                const auto reply = Speak(Suggest(step % 3));
                EXPECT_EQ(reply.Mission.MissionProgressCurrent, step);
                // The bonus is due on the step that reaches the goal and on no other: with a goal
                // of 4, steps 1 to 3 bring none and step 4 does.
                EXPECT_EQ(reply.PointsEarnedEvent.AmountObjectiveBonus > 0, step == mission.Goal());
                EXPECT_FALSE(reply.ConversationFinished);
            }
            // Reaching the goal does not end the conversation yet; it takes one more answer, which
            // finishes it with progress at the goal.
            const auto last = Speak(Suggest(0));
            EXPECT_TRUE(last.ConversationFinished);
            EXPECT_EQ(last.Mission.MissionProgressCurrent, last.Mission.MissionProgressGoal);
        }
    }
    // The uuid is that of the conversation started last, so only its messages are looked at.
    const auto messages = store.Get(1, uuid).messages;
    for (size_t index = 1; index < messages.size(); ++index) {
        // The messages have to lie at least 2 ms apart, although the test answers without any
        // pause.
        EXPECT_GE((messages[index].createdAt - messages[index - 1].createdAt).TotalMilliseconds(), 2);
    }
}

TEST_F(ServerConversation, OnlyAFittingAnswerMovesOn) {
    EXPECT_EQ(Start(content.IntroMission()).FirstMessage, "¡Hola! Me llamo Lucía. ¿Cómo estás?");
    // Text, expected step and expected affection. The order matters: the first three leave the
    // conversation at step 0, so that the next text still meets the same question, and only the
    // last moves on. It does so without capital, comma or full stop. Of those that do not fit,
    // "Tengo tos." costs affection, while the other two cost none.
    const std::tuple<std::string, int, int> answers[] = {
        {"Un kilo, por favor.", 0, 0}, {"Tengo tos.", 0, -1}, {Suggest(3), 0, 0}, {"bien gracias", 1, 1}};
    for (const auto& [text, step, affection] : answers) {
        const auto reply = Speak(text);
        EXPECT_EQ(reply.Mission.MissionProgressCurrent, step) << text;
        // While the step stays 0 the question is asked again after some other words, hence the
        // space at the front; after step 1 the next question comes.
        EXPECT_THAT(*reply.Text, EndsWith(step == 0 ? " ¿Cómo estás?" : "¿Acabas de llegar?")) << text;
        EXPECT_EQ(Reaction(reply), affection) << text;
    }
    // Waiting brings the open question again and leaves the step as it is.
    const auto waited = Call<WaitInConversationResponseDto>("/conversation/wait", WaitInConversationDto{uuid});
    EXPECT_THAT(*waited.Text, EndsWith("¿Acabas de llegar?"));
    EXPECT_EQ(waited.Mission.MissionProgressCurrent, 1);
}

TEST_F(ServerConversation, AnAnswerThatMeansOtherwiseOrWasHeardUnsurelyIsNoPerfectOne) {
    const Mission& intro = content.IntroMission();
    // Built directly, without a conversation in the store, so that any turn can be judged without
    // first answering those before it.
    const Script script(content,
                        {.language = "es", .characterId = content.characters.front().id, .missionId = intro.id});
    // Text, whether it was heard surely, and the expected fit. Capitals and punctuation make no
    // difference. An added "una" still counts as close, but "No" for "Sí" or "mala" for "buena" is
    // a miss, though it too is one word: it turns the meaning. Heard unsurely, even the exact line
    // is a miss, whereas a request for help stays one.
    const std::tuple<std::string, bool, Fit> judged[] = {
        {"¡Sí, buena idea!", true, Fit::Exact},
        {"sí buena idea", true, Fit::Exact},
        {"Sí, una buena idea.", true, Fit::Close},
        {"No, buena idea.", true, Fit::Miss},
        {"Sí, mala idea.", true, Fit::Miss},
        {"¡Sí, buena idea!", false, Fit::Miss},
        {"¿Puedes repetir, por favor?", false, Fit::HelpRequest},
    };
    for (const auto& [text, isSure, fit] : judged) EXPECT_EQ(script.Judge(3, text, isSure), fit) << text;

    // Arabic lines are not heard against themselves with a word changed: an unsure one is close at best, and one that
    // turns the meaning a miss.
    const Script arabic(content,
                        {.language = "ar", .characterId = content.characters.front().id, .missionId = intro.id});
    EXPECT_EQ(arabic.Judge(3, "نعم، فكرة جميلة!", true), Fit::Exact);
    EXPECT_EQ(arabic.Judge(3, "نعم، فكرة جميلة!", false), Fit::Close);
    EXPECT_EQ(arabic.Judge(3, "لا، فكرة جميلة!", false), Fit::Miss);

    // Something else said is no answer said wrong.
    const Script english(content,
                         {.language = "en", .characterId = content.characters.front().id, .missionId = intro.id});
    // A question of the learner's own is off script. An answer that fits the turn is not, and
    // neither is a request for help.
    EXPECT_TRUE(english.IsOffScript(0, "What is your name?"));
    EXPECT_TRUE(english.IsOffScript(0, "Where do you live?"));
    EXPECT_FALSE(english.IsOffScript(0, "I'm fine, thanks."));
    EXPECT_FALSE(english.IsOffScript(0, "I don't understand."));

    // What the app says it heard counts as surely as the recogniser took it down.
    Start(intro);
    const std::string answer = "Estoy bien, gracias.";
    // Stored as if the recogniser had taken it down with a confidence of 0.62. Speak then sends
    // the same words, which alone would fit, and the step has to stay 0.
    const std::string unsure = store.AddUtterance({uuid, 0, answer, 0.62f});
    EXPECT_EQ(Speak(answer).Mission.MissionProgressCurrent, 0);
    const auto analysis =
        Call<GetSpeechAnalysisResponseDto>("/conversation/getSpeechAnalysis", GetSpeechAnalysisDto{unsure});
    EXPECT_NE(analysis.GrammaticalCorrectness, GrammaticalCorrectness::Perfect);
    // The same words again, now at 0.9: the later utterance has to count and not the earlier one,
    // and the conversation moves on.
    store.AddUtterance({uuid, 0, answer, 0.9f});
    EXPECT_EQ(Speak(answer).Mission.MissionProgressCurrent, 1);
}

TEST_F(ServerConversation, HelpInTheLearnersOwnWordsAndFreeEnglishAreTakenForWhatTheyAre) {
    const Mission& intro = content.IntroMission();
    // Builds a fresh script for each call, since the cases below differ only in language.
    const auto script = [&](const char* language) {
        return Script(content,
                      {.language = language, .characterId = content.characters.front().id, .missionId = intro.id});
    };
    // Typed, or taken down by dictation, a shorter way to ask for help asks as the help card does.
    const std::tuple<const char*, std::string, Fit> judged[] = {
        {"en", "Sorry?", Fit::HelpRequest},      {"en", "More slowly, please.", Fit::HelpRequest},
        {"es", "¿Perdona?", Fit::HelpRequest},   {"es", "Otra vez, por favor.", Fit::HelpRequest},
        {"en", "What is your name?", Fit::Miss},
    };
    for (const auto& [language, text, fit] : judged) EXPECT_EQ(script(language).Judge(0, text, true), fit) << text;

    // English like none of the lines answers nothing, but has no mistake that was heard, however surely it was taken
    // down; a line heard unsurely may still be a line said wrong.
    using Analysis = std::tuple<const char*, std::string, float, GrammaticalCorrectness, ContextualAppropriateness>;
    // Language, text, confidence, and the expected grammar and context. "What is your name." at
    // 1.0 is perfect English but no answer here, so the two judgements are independent; at 0.63 an
    // English line off the script drops only to MostlyCorrect. The request for help keeps both top
    // marks even at 0.62, while a greeting close to the script at 0.61 is marked down in both.
    const Analysis analysed[] = {
        {"en", "What is your name.", 1.0f, GrammaticalCorrectness::Perfect, ContextualAppropriateness::Inappropriate},
        {"en", "How are you.", 0.63f, GrammaticalCorrectness::MostlyCorrect, ContextualAppropriateness::Inappropriate},
        {"en", "Sorry, I don't understand.", 0.62f, GrammaticalCorrectness::Perfect, ContextualAppropriateness::Fully},
        {"en", "Hello, nice to meet you.", 0.61f, GrammaticalCorrectness::SomeMistakes,
         ContextualAppropriateness::Somewhat},
        {"es", "Estoy bien, gracias.", 0.9f, GrammaticalCorrectness::Perfect, ContextualAppropriateness::Fully},
    };
    for (const auto& [language, text, confidence, grammar, context] : analysed) {
        // Called with turn 0 and a confidence directly, so no upload has to be made that the
        // recogniser would rate at just that value.
        const auto analysis = CoachingEndpoints::AnalysisOf(script(language), 0, text, confidence);
        EXPECT_EQ(analysis.grammar, grammar) << text;
        EXPECT_EQ(analysis.context, context) << text;
    }
}

TEST_F(ServerConversation, ARetryTakesBackTheAnswerItsPointsAndItsProgress) {
    const auto start = Start(content.IntroMission());
    // Close enough to be answered and to earn points, but different enough for the coach to name
    // the full line.
    const auto reply = Speak("muy bien y");
    const GetCoachInputFeedbackV2Dto ask{uuid, reply.PlayerMessageUuid};
    const auto feedback = Call<GetCoachInputFeedbackResponseDto>("/conversation/getCoachInputFeedbackV2", ask);
    EXPECT_THAT(feedback.Text, EndsWith("would say: Muy bien, ¿y tú?"));
    // Message 0 is the opening line, so the learner's answer is message 1; the feedback has to be
    // noted on it.
    EXPECT_EQ(store.Get(1, uuid).messages[1].feedbackUuid, feedback.CoachInputFeedbackUuid);
    EXPECT_EQ(store.Get(1, uuid).messages[1].points.AmountBase, 10);

    // Names the learner's message, not the reply to it. Taking it back removes both, so only the
    // opening line is left.
    const RetryInConversationDto retry{uuid, reply.PlayerMessageUuid};
    const auto retried = Call<RetryInConversationResponseDto>("/conversation/retry", retry);
    EXPECT_EQ(retried.LastCharacterMessageUuid, start.FirstMessageUuid);
    // The answer that had the feedback is gone by now, so the reply has to carry this fact along.
    EXPECT_TRUE(retried.GotCoachInputFeedbackOnLastMessage);
    EXPECT_EQ(retried.Mission.MissionProgressCurrent, 0);
    EXPECT_EQ(store.Get(1, uuid).messages.size(), 1u);
    // The same request again finds its message gone and is refused as a conflict, without touching
    // the opening line.
    EXPECT_EQ(Post("/conversation/retry", retry).status, 409);
}

TEST_F(ServerConversation, ContinuingShowsTheLastLineAndWhetherItWasTheGoodbye) {
    Start(content.IntroMission());
    // Sends a new request at each call. It is called twice in a row below, so continuing must not
    // itself change what the next call shows.
    const auto resume = [&] {
        return Call<ContinueConversationResponseDto>("/conversation/continue", ContinueConversationDto{uuid});
    };
    const auto reply = Speak(Suggest(0));
    EXPECT_EQ(resume().FirstMessage, reply.Text);
    EXPECT_FALSE(resume().ConversationFinished);

    const auto goodbye = Call<RequestGoodbyeInConversationResponseDto>("/conversation/requestGoodbye",
                                                                       RequestGoodbyeInConversationDto{uuid});
    EXPECT_EQ(resume().FirstMessageId, goodbye.MessageId);
    EXPECT_TRUE(resume().ConversationFinished);
    // After the goodbye the conversation takes no more answers, although the session is still
    // open.
    EXPECT_EQ(Post("/conversation/speak", SpeakInConversationV2Dto{uuid, "Hola"}).status, 409);
}

TEST_F(ServerConversation, StockReactionsTakeTurnsAndListeningFindsItsLanguage) {
    Start(content.IntroMission());
    const auto react = [&](std::vector<int> used) {
        return Call<SpeechNotRecognizedResponseDto>("/conversation/reactToSpeechNotRecognized",
                                                    SpeechNotRecognizedDto{uuid, used})
            .ExpressionId;
    };
    // With 1 and 3 used, only 2 is left of the three reactions. Once all have been used, any of
    // them may come again.
    EXPECT_EQ(react({1, 3}), 2);
    EXPECT_THAT(react({1, 2, 3}), testing::AnyOf(1, 2, 3));

    Post("/conversation/listenToVocabulary", ListenToVocabularyDto{"", "Hola", uuid});
    // Exactly one word is recorded, under es, the language of the conversation whose uuid was
    // sent.
    EXPECT_THAT(progress.heard, testing::ElementsAre("es:Hola"));
}

TEST_F(ServerConversation, AnUploadIsHeardAgainstTheLinesOfItsTurn) {
    Start(content.IntroMission());
    // The text has to come back with the capital and punctuation of the script's line, which the
    // sound alone does not hold.
    const auto heard = Read<SpeechToTextResponseDto>(Upload(Spoken("Hola, mucho gusto.")));
    EXPECT_EQ(heard.Text, "Hola, mucho gusto.");
    // Allows 480 to 600 ms around the pause of 500 that Spoken puts in front.
    EXPECT_NEAR(heard.InitialSilenceMs, 540, 60);
    EXPECT_NE(heard.Segments.at(0).Quality, SpeechToTextResponseDto::ResultQuality::NoResult);

    // The app asks for the analysis while the answer is already moving the conversation on.
    Speak(heard.Text);
    // Asked by the transcript's id and not by the turn, so the answer is judged against the turn
    // in which it was heard, even though the conversation has moved on.
    const GetSpeechAnalysisDto ask{*heard.SpeechTranscriptUuid};
    const auto analysis = Call<GetSpeechAnalysisResponseDto>("/conversation/getSpeechAnalysis", ask);
    EXPECT_EQ(analysis.ContextualAppropriateness, ContextualAppropriateness::Fully);
    EXPECT_EQ(analysis.PlayerMessageWithTokenInfo.Text, heard.Text);
    // The same sound as before is no longer recognised, because the turn now listens for other
    // lines.
    EXPECT_EQ(CodeOf(Upload(Spoken("Hola, mucho gusto."))), "SPEECH_TO_TEXT_NOT_RECOGNIZED");

    // With this type the upload is heard as free English, the learner's own language, and not
    // against the Spanish lines of the turn.
    const auto wish = Read<SpeechToTextResponseDto>(
        Upload(Spoken("I'm here on vacation", "en"), SpeechToTextType::GetCustomSuggestion));
    EXPECT_EQ(Call<GetCustomSuggestionResponseDto>("/conversation/getCustomSuggestion",
                                                   GetCustomSuggestionDto{uuid, wish.Text, 5})
                  .Suggestion,
              "Estoy aquí de vacaciones.");

    // Another learner who knows the transcript's id is told that there is none, not that it is
    // forbidden.
    token = "2";
    EXPECT_EQ(Post("/conversation/getSpeechAnalysis", ask).status, 404);
}

TEST_F(ServerConversation, ACustomSuggestionSaysWhatTheLearnerMeant) {
    // The words are parts that the suggestion must contain, with capitals as written. A
    // translation may thus be worded in more than one way, while a line of the turn is given in
    // full.
    const struct {
        const char* wish;
        std::vector<const char*> words;
    } cases[] = {
        // The turn's own lines, in either language, come as they are written.
        {"I'm fine, thank you", {"Estoy bien, gracias."}},
        {"hola mucho gusto", {"Hola, mucho gusto."}},
        // Anything else is translated, a line that differs by a word too.
        {"I'm not fine, thank you.", {"No", "gracias"}},
        {"I arrived yesterday from Madrid.", {"ayer", "Madrid"}},
        {"My sister lives in Barcelona.", {"hermana", "Barcelona"}},
        {"Tomorrow I will visit the museum.", {"Mañana", "museo"}},
        {"I want a big coffee with milk.", {"café", "leche", "grande"}},
    };
    Start(content.IntroMission());
    // Nothing is spoken between the wishes, so all of them meet the opening turn and its lines.
    for (const auto& [wish, words] : cases) {
        const std::string suggestion = SuggestFor(wish);
        for (const char* word : words) EXPECT_THAT(suggestion, HasSubstr(word)) << wish;
    }
}

TEST_F(ServerConversation, ACustomSuggestionThatCannotBeTranslatedIsNone) {
    // New York, asked in Arabic, which has no pair here.
    progress.session = {.cityId = 2, .originLanguage = "ar", .isOpen = true};
    Start(content.IntroMission());
    // A wish that matches a line of the turn is answered from the script, so it works even where
    // no translation is possible.
    EXPECT_EQ(SuggestFor("أنا بخير، شكرا"), "I'm fine, thank you.");
    for (const char* wish : {"I like coffee.", "أحب القهوة.", ""}) {
        const Response reply = Post("/conversation/getCustomSuggestion", GetCustomSuggestionDto{uuid, wish, 5});
        EXPECT_EQ(reply.status, 422) << wish;
        EXPECT_EQ(CodeOf(reply), "NO_SUGGESTION") << wish;
    }
    // One character over 2000 is refused as a bad request, before the question of a suggestion
    // comes up, hence 400 and not 422.
    EXPECT_EQ(Post("/conversation/getCustomSuggestion", GetCustomSuggestionDto{uuid, std::string(2001, 'a'), 5}).status,
              400);
}

TEST_F(ServerConversation, ALearnerOfTheirOwnLanguageIsToldTheirOwnWords) {
    // City 2 speaks English, as does the learner, so there is nothing to translate.
    progress.session = {.cityId = 2, .originLanguage = "en", .isOpen = true};
    Start(content.IntroMission());
    // Matches a line of the turn and comes back as the script writes it, with its full stop; the
    // wish below is not in the script and comes back as typed, without the spaces around it.
    EXPECT_EQ(SuggestFor("I'm fine, thank you"), "I'm fine, thank you.");
    EXPECT_EQ(SuggestFor(" I like coffee. "), "I like coffee.");
    // A wish of punctuation alone holds no words, and so gets no suggestion even where none would
    // need translating.
    EXPECT_EQ(CodeOf(Post("/conversation/getCustomSuggestion", GetCustomSuggestionDto{uuid, " , ", 5})),
              "NO_SUGGESTION");
}

TEST_F(ServerConversation, BadUploadsAreRefused) {
    Start(content.IntroMission());
    // One second of silence: 16000 samples of value zero at 16000 a second.
    const std::string second = PackForUpload({16000, std::vector<int16_t>(16000)});
    std::string overAMinute;
    // Packed pieces can be joined end to end, so 62 of them make one well-formed upload of 62
    // seconds.
    for (int count = 0; count < 62; ++count) overAMinute += second;
    // Nothing and pure silence are valid uploads without a result. A piece that lost its last byte
    // is malformed, and so are the two short byte strings; the second is given its length because
    // a plain literal would end at its first zero byte. Too long and too big share one code: the
    // first of these is well formed and fails by its duration, the last by its 3,000,000 bytes.
    const std::pair<std::string, const char*> uploads[] = {
        {"", "SPEECH_TO_TEXT_NO_RESULT"},
        {second, "SPEECH_TO_TEXT_NO_RESULT"},
        {second.substr(0, second.size() - 1), "BAD_REQUEST"},
        {"\xFF\xFF\xFF\xFF", "BAD_REQUEST"},
        {std::string("\x02\0\0\0\xFF\xFF", 6), "BAD_REQUEST"},
        {overAMinute, "SPEECH_TO_TEXT_FILE_TOO_LARGE"},
        {std::string(3'000'000, 'x'), "SPEECH_TO_TEXT_FILE_TOO_LARGE"},
    };
    // Prints the size on failure, as the bytes themselves would be unreadable and up to 3 MB long.
    for (const auto& [bytes, code] : uploads) EXPECT_EQ(CodeOf(Upload(bytes)), code) << bytes.size();
}

TEST_F(ServerConversation, UnknownIdsStrangersAndClosedSessionsChangeNothing) {
    const StartConversationV2Dto good = StartRequest(content.IntroMission());
    // Each request differs from the good one in a single field, so a refusal can only come from
    // that field. The last names a person who exists, but not one whom this session can talk to.
    const StartConversationV2Dto bad[] = {{"other", good.CharacterUuid, 1, 1},
                                          {good.SessionUuid, "nobody", 1, 1},
                                          {good.SessionUuid, good.CharacterUuid, 99, 1},
                                          {good.SessionUuid, good.CharacterUuid, 1, 99},
                                          {good.SessionUuid, content.characters.back().uuid, 1, 1}};
    for (const auto& request : bad) EXPECT_THAT(Post("/conversation/start", request).status, testing::AnyOf(400, 404));
    Start(content.IntroMission());
    // Only the good start has left a conversation; the refused ones stored nothing.
    EXPECT_EQ(store.OfSession(1, FakeProgress::SESSION).size(), 1u);

    // A fitting answer, fetched while the session is open, so that the refusal below is due to the
    // closed session alone.
    const SpeakInConversationV2Dto answer{uuid, Suggest(0)};
    progress.session.isOpen = false;
    EXPECT_EQ(Post("/conversation/speak", answer).status, 409);
    token = "2";
    // The same body goes to all of these endpoints, since the conversation's uuid is what decides:
    // for another learner it does not exist, and the reply is 404 even though the session is
    // closed as well.
    for (const char* name : {"speak", "continue", "wait", "retry", "requestGoodbye", "suggest", "reactToSpeak"}) {
        EXPECT_EQ(Post(std::string("/conversation/") + name, answer).status, 404) << name;
    }
    // Read as learner 1 again: the opening line is still the only message, so none of the refused
    // requests has added or removed one.
    EXPECT_EQ(store.Get(1, uuid).messages.size(), 1u);
}

}  // namespace
}  // namespace Velquor::Server
