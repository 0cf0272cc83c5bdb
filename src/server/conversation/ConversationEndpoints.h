#pragma once

// The calls that open a conversation, take its turns and close it.

#include "server/conversation/ConversationStore.h"
#include "server/conversation/LearnerProgress.h"
#include "server/http/Router.h"

namespace Velquor::Server {

struct Content;

class ConversationEndpoints {
public:
    ConversationEndpoints(Router& router, const Content& content, ConversationStore& store, LearnerProgress& progress);

private:
    StartConversationResponseV2Dto Start(const Request& request, const StartConversationV2Dto& body);
    ContinueConversationResponseDto Continue(const Request& request, const ContinueConversationDto& body);
    SpeakInConversationResponseV2Dto Speak(const Request& request, const SpeakInConversationV2Dto& body);
    ReactToSpeakResponseDto ReactToSpeak(const Request& request, const ReactToSpeakDto& body);
    SpeechNotRecognizedResponseDto ReactToNotRecognized(const Request& request, const SpeechNotRecognizedDto& body);
    WaitInConversationResponseDto Wait(const Request& request, const WaitInConversationDto& body);
    RetryInConversationResponseDto Retry(const Request& request, const RetryInConversationDto& body);
    RequestGoodbyeInConversationResponseDto SayGoodbye(const Request& request,
                                                       const RequestGoodbyeInConversationDto& body);
    ExitConversationResponseDto Exit(const Request& request, const ExitConversationDto& body);

    /// What the replies to start and continue share.
    template <class Reply>
    Reply Opening(const Conversation& conversation);
    /// Refuses when the session is over, which also undoes whatever the request has changed.
    ConversationContextGameInfoDto ContextOf(const Conversation& conversation);

    const Content& _content;
    ConversationStore& _store;
    LearnerProgress& _progress;
};

}  // namespace Velquor::Server
