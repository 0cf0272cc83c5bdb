/*
 * Runs a conversation turn by turn: Start stores the character's opening line, Speak stores the
 * learner's answer and then the character's reply, and other calls repeat a question, withdraw an
 * answer or say goodbye. The progress of the mission is the step of the last message, so appending
 * or withdrawing messages is what moves it, and the last message has to be the character's between
 * calls. Script supplies the lines and judges the answers, LearnerProgress rewards them, and the
 * store keeps the result. Replies that carry a context can be given only while the session is
 * open.
 */
#include "server/conversation/ConversationEndpoints.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/conversation/Script.h"
#include "server/text/TokenInfo.h"

namespace Velquor::Server {
namespace {

// Counted in UTF-16 units; exactly 1000 is still accepted.
constexpr int LONGEST_ANSWER = 1000;
// Times reported by the client are clamped to this rather than refused: 5000 becomes 3600, and -1
// becomes 0.
constexpr float LONGEST_SECONDS = 3600;

// Searches from the newest message back and gives null before the first answer. The pointer leads
// into the conversation's own vector, so it must not be used after a message is appended or
// withdrawn.
const Message* LastAnswer(const Conversation& conversation) {
    const auto& messages = conversation.messages;
    const auto answer = std::find_if(messages.rbegin(), messages.rend(), std::mem_fn(&Message::isFromLearner));
    return answer == messages.rend() ? nullptr : &*answer;
}

/// One slip is forgiven; missing the same question again is not.
int AffectionFor(const Conversation& conversation, const Message& answer, bool completesMission) {
    if (answer.IsAccepted()) return completesMission ? 2 : 1;
    // The new answer must not be in the conversation yet, or it would be found here as its own
    // predecessor and a first miss would already cost liking.
    const Message* previous = LastAnswer(conversation);
    // Two misses in a row give 0 and then -1. A request for help between them resets this: miss,
    // help, miss gives 0 each time.
    return answer.fit == Fit::Miss && previous && previous->fit == Fit::Miss ? -1 : 0;
}

Message ReplyTo(const Message& answer, const Script& script) {
    // Comes before the goal is looked at, so that a learner who asks for help at the very end is
    // reassured rather than sent away. Speak leaves the conversation open in the same case.
    if (answer.fit == Fit::HelpRequest) {
        return {.text = script.AskAgain(answer.step, PhraseKind::Reassurance), .step = answer.step};
    }
    if (answer.step >= script.Goal()) return {.text = script.Goodbye(), .step = answer.step};
    if (answer.IsAccepted()) return {.text = script.Say(answer.step + 1), .step = answer.step + 1};
    return {.text = script.AskAgain(answer.step, PhraseKind::Nudge), .step = answer.step};
}

}  // namespace

ConversationEndpoints::ConversationEndpoints(Router& router, const Content& content, ConversationStore& store,
                                             LearnerProgress& progress)
    : _content(content), _store(store), _progress(progress) {
    router.Post("/conversation/start", this, &ConversationEndpoints::Start);
    router.Post("/conversation/continue", this, &ConversationEndpoints::Continue);
    router.Post("/conversation/speak", this, &ConversationEndpoints::Speak);
    router.Post("/conversation/reactToSpeak", this, &ConversationEndpoints::ReactToSpeak);
    router.Post("/conversation/reactToSpeechNotRecognized", this, &ConversationEndpoints::ReactToNotRecognized);
    router.Post("/conversation/wait", this, &ConversationEndpoints::Wait);
    router.Post("/conversation/retry", this, &ConversationEndpoints::Retry);
    router.Post("/conversation/requestGoodbye", this, &ConversationEndpoints::SayGoodbye);
    router.Post("/conversation/exit", this, &ConversationEndpoints::Exit);
}

// Shared by Start and Continue, whose replies have these fields in common; designated initializers
// need them declared in this order. The "first" message is the latest line, so a resumed
// conversation opens where it stopped.
template <class Reply>
Reply ConversationEndpoints::Opening(const Conversation& conversation) {
    const Language& language = Require(_content.languages, &Language::key, conversation.language);
    const Message& line = conversation.messages.back();
    return {
        .ConversationUuid = conversation.uuid,
        .FirstMessage = line.text,
        .FirstMessageId = line.id,
        .FirstMessageUuid = line.uuid,
        .FirstMessageWithTokenInfo = TokenInfo(line.text, language.key),
        .IsCharacterMissingProfilePicture = !_progress.HasPortrait(conversation.accountId, conversation.characterId),
        .TargetLanguage = language.ToRecord(),
        .Mission = Script(_content, conversation).Progress(line.step),
        .AssistantVoiceV2 = language.AssistantVoice(),
        .Context = ContextOf(conversation),
        .BookmarksTotalCount = _progress.CountBookmarks(conversation.accountId, language.key)};
}

StartConversationResponseV2Dto ConversationEndpoints::Start(const Request& request,
                                                            const StartConversationV2Dto& body) {
    // The city comes from the session, not from the request, and decides both the language and
    // which characters can be met.
    const City& city =
        Require(_content.cities, &City::id, _progress.GetSession(request.accountId, body.SessionUuid).cityId);
    const Character& character = Require(_content.characters, &Character::uuid, body.CharacterUuid);
    if (character.cityId != city.id) throw HttpError::BadRequest("The character lives in another city.");

    Conversation conversation{.accountId = request.accountId,
                              .sessionUuid = body.SessionUuid,
                              .language = city.language,
                              .characterId = character.id,
                              .roleId = Require(_content.roles, &Role::id, body.RoleId).id,
                              .missionId = body.MissionId,
                              .spotUuid = body.SpotUuid};
    // Built before anything is stored, so that if the script cannot be made from this mission and
    // role, no conversation is left behind.
    const Script script(_content, conversation);
    _store.Add(conversation);
    // Step() and Opening read the last message, so a conversation must have a line before either
    // is used. This one keeps the default step of 0.
    _store.Append(conversation, {.text = script.Say(0)});
    return Opening<StartConversationResponseV2Dto>(conversation);
}

ContinueConversationResponseDto ConversationEndpoints::Continue(const Request& request,
                                                                const ContinueConversationDto& body) {
    const Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    auto reply = Opening<ContinueConversationResponseDto>(conversation);
    // A finished conversation can be opened again for reading, and this flag tells the client that
    // no more answers are taken.
    reply.ConversationFinished = conversation.isFinished;
    return reply;
}

SpeakInConversationResponseV2Dto ConversationEndpoints::Speak(const Request& request,
                                                              const SpeakInConversationV2Dto& body) {
    Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    if (conversation.isFinished) throw HttpError::Conflict("The conversation is over.");
    if (Strings::IsBlank(body.Text) || Utf16::Length(body.Text) > LONGEST_ANSWER) {
        throw HttpError::BadRequest("The answer is empty or too long.");
    }

    const Script script(_content, conversation);
    // Kept from before the appends, since Step() follows the last message: after an accepted
    // answer to question 0 it would already be 1.
    const int step = conversation.Step();
    // A spoken answer counts as surely as the recogniser took it down; a typed one as it stands.
    const auto heard = _store.FindUtterance(conversation.uuid, step, body.Text);
    // Without a matching utterance the text counts as sure. With one, a confidence of 0.7 is sure
    // and 0.6 is not, which Judge takes into account.
    Message answer{.isFromLearner = true,
                   .text = body.Text,
                   .step = step,
                   .fit = script.Judge(step, body.Text, !heard || CoachingEndpoints::IsSure(heard->confidence)),
                   .durationSeconds = std::clamp(body.Duration, 0.0f, LONGEST_SECONDS),
                   .delaySeconds = std::clamp(body.Delay, 0.0f, LONGEST_SECONDS)};
    // True only for the answer that reaches the goal: with a goal of 3, an accepted answer at step
    // 2. The closing exchange at step 3 does not complete the mission a second time.
    const bool completesMission = answer.IsAccepted() && step + 1 == script.Goal();
    // Points and affection are worked out before the answer is appended, so that they are stored
    // with it and the conversation still ends with the question being answered.
    const LearnerProgress::Reward reward = _progress.ScoreAnswer(conversation, answer, completesMission);
    answer.points = reward.points;
    answer.affection = AffectionFor(conversation, answer, completesMission);

    // Assigned back because the reply needs the uuid of the stored message. It is a copy, so the
    // append that follows cannot invalidate it.
    answer = _store.Append(conversation, answer);
    const Message& line = _store.Append(conversation, ReplyTo(answer, script));
    // The same condition under which ReplyTo says goodbye; the two have to change together, or a
    // conversation would end without a farewell or go on after one.
    if (step >= script.Goal() && answer.fit != Fit::HelpRequest) _store.SetFinished(conversation, true);
    return {.Text = line.text,
            .MessageId = line.id,
            .TextWithTokenInfo = TokenInfo(line.text, conversation.language),
            .CharacterMessageUuid = line.uuid,
            .PlayerMessageUuid = answer.uuid,
            .ConversationFinished = conversation.isFinished,
            .Mission = script.Progress(line.step),
            .Context = ContextOf(conversation),
            .PointsEarnedEvent = reward.points,
            .FamiliarityUpdates = reward.familiarityUpdates};
}

ReactToSpeakResponseDto ConversationEndpoints::ReactToSpeak(const Request& request, const ReactToSpeakDto& body) {
    const Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    // A retry may have withdrawn the line in the meantime, which is no fault of the caller.
    const auto line = std::ranges::find(conversation.messages, body.LatestCharacterMessageId, &Message::id);
    // The opening line has no message before it, so `std::prev` must not be reached for it.
    const bool isReply = line != conversation.messages.end() && line != conversation.messages.begin();
    // An answer stands right before its reply, and its affection is the reaction. A line added by
    // Wait follows another line of the character, whose affection is 0.
    return {conversation.uuid, body.LatestCharacterMessageId, isReply ? std::prev(line)->affection : 0};
}

SpeechNotRecognizedResponseDto ConversationEndpoints::ReactToNotRecognized(const Request& request,
                                                                           const SpeechNotRecognizedDto& body) {
    const Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    const auto& lines = _content.phrases.at(PhraseKind::NotRecognized);
    const int count = static_cast<int>(lines.size());
    std::vector<int> unusedIds;
    // The ids are positions counted from 1. With 3 phrases and 1 and 3 used, only 2 is left;
    // repeated or unknown ids in the request change nothing.
    for (int id = 1; id <= count; ++id) {
        if (std::ranges::count(body.AlreadyUsedExpressionIds, id) == 0) unusedIds.push_back(id);
    }
    // Once all phrases are used, any of them may come again. The id has to stay within 1 to
    // `count`, as it indexes the list below.
    const int id = unusedIds.empty() ? Random::Range(1, count + 1) : Random::Pick(unusedIds);
    const std::string& text = lines[id - 1].In(conversation.language);
    return {text, id, TokenInfo(text, conversation.language)};
}

WaitInConversationResponseDto ConversationEndpoints::Wait(const Request& request, const WaitInConversationDto& body) {
    Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    const Script script(_content, conversation);
    const int step = conversation.Step();
    if (!conversation.isFinished) {
        // The step is passed on explicitly: the default of 0 would throw the mission back to its
        // first question.
        _store.Append(conversation, {.text = script.AskAgain(step, PhraseKind::Reassurance), .step = step});
    }
    // Either the line just added or, in a finished conversation, the old last line, which is then
    // simply repeated.
    const Message& line = conversation.messages.back();
    return {line.text,
            TokenInfo(line.text, conversation.language),
            line.id,
            line.uuid,
            script.Progress(step),
            ContextOf(conversation)};
}

RetryInConversationResponseDto ConversationEndpoints::Retry(const Request& request,
                                                            const RetryInConversationDto& body) {
    Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    const Message* answer = LastAnswer(conversation);
    // Later turns build on earlier answers, so only the newest can go. A repeated request for one
    // already withdrawn ends here too.
    if (!answer || answer->uuid != body.RetryMessageUuid) {
        throw HttpError::Conflict("Only the latest answer can be withdrawn.");
    }
    // Read before the withdrawal, after which `answer` may no longer point at a message.
    const bool hadFeedback = answer->feedback.has_value();
    _store.Withdraw(conversation, answer->id);
    // The withdrawn answer may have ended the conversation, or a goodbye may have followed it, so
    // it is opened again for a new try.
    _store.SetFinished(conversation, false);

    // The question that the answer belonged to is last again, and the progress falls back with it:
    // withdrawing an accepted answer to question 1 takes the step from 2 to 1.
    const Message& line = conversation.messages.back();
    return {.LastCharacterMessageText = line.text,
            .LastCharacterMessageId = line.id,
            .LastCharacterMessageUuid = line.uuid,
            .LastCharacterMessageWithTokenInfo = TokenInfo(line.text, conversation.language),
            .GotCoachInputFeedbackOnLastMessage = hadFeedback,
            .Mission = Script(_content, conversation).Progress(line.step),
            .Context = ContextOf(conversation)};
}

RequestGoodbyeInConversationResponseDto ConversationEndpoints::SayGoodbye(const Request& request,
                                                                          const RequestGoodbyeInConversationDto& body) {
    Conversation conversation = _store.Get(request.accountId, body.ConversationUuid);
    const Script script(_content, conversation);
    if (!conversation.isFinished) {
        // Keeps the step, so leaving early does not change the mission's progress. Asked again,
        // the finished conversation gets no second goodbye and returns its last line.
        _store.Append(conversation, {.text = script.Goodbye(), .step = conversation.Step()});
        _store.SetFinished(conversation, true);
    }
    const Message& line = conversation.messages.back();
    return {line.text,
            TokenInfo(line.text, conversation.language),
            line.id,
            line.uuid,
            script.Progress(line.step),
            ContextOf(conversation)};
}

/// Every turn is stored as it is taken, and the session's own calls decide what becomes of them. Since the app does not
/// wait for this call, the conversation may well be gone already.
ExitConversationResponseDto ConversationEndpoints::Exit(const Request&, const ExitConversationDto&) {
    return {};
}

// Besides filling in the context, this is where a closed session is refused, for Start and
// Continue by way of Opening. The settings are read from the session each time, not kept with the
// conversation.
ConversationContextGameInfoDto ConversationEndpoints::ContextOf(const Conversation& conversation) {
    const auto session = _progress.GetSession(conversation.accountId, conversation.sessionUuid);
    if (!session.isOpen) throw HttpError::Conflict("The session is over.");
    return {.StableEntities = {Require(_content.characters, &Character::id, conversation.characterId).name},
            .ResponseTiming = session.responseTiming,
            .SuggestionTiming = session.suggestionTiming,
            .TranslationBehavior = session.translationBehavior};
}

}  // namespace Velquor::Server
