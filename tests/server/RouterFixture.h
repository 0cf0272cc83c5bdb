/*
 * Sends requests through a real router and reads the replies as records. Post writes a record as
 * JSON, Send adds the method and the token, Read parses the reply, and Call joins Post and Read.
 */
#pragma once

#include "engine/core/Strings.h"
#include "records/ErrorDetailsDto.h"
#include "server/AsSent.h"
#include "server/content/Content.h"
#include "server/http/Router.h"
#include "server/speech/Recognizer.h"
#include "server/store/Database.h"

namespace Velquor::Server {

/// A router without a socket, to which a test adds the endpoints that it is about. A token is its account's number.
class RouterFixture : public testing::Test {
protected:
    RouterFixture() {
        router.SetAuthenticator([](const Request& request) { return Strings::ParseLong(request.BearerToken()); });
    }

    // The token is taken at each call, so a test changes accounts by assigning to it.
    Response Send(Request request) {
        request.method = "POST";
        request.headers.Add("authorization", "Bearer " + token);
        return router.Handle(AsSent(std::move(request)));
    }

    template <class Body>
    Response Post(const std::string& path, const Body& body) {
        return Send({.path = path, .body = ToJson(body)});
    }

    template <class Reply>
    static Reply Read(const Response& response) {
        // A refusal ends the test with its status and body, not with a parse error.
        if (response.status != 200) throw std::runtime_error(fmt::format("{} {}", response.status, response.body));
        return FromJson<Reply>(response.body).value();
    }

    template <class Reply, class Body>
    Reply Call(const std::string& path, const Body& body) {
        return Read<Reply>(Post(path, body));
    }

    static std::string CodeOf(const Response& response) {
        return FromJson<ErrorDetailsDto>(response.body).value().ErrorCode;
    }

    // Members are built in this order and refer to earlier ones: the synthesizer to the content,
    // the recognizer to the synthesizer, the router to the database.
    const Content content = Content::Load();
    const Synthesizer synthesizer{content.glossary.Readings()};
    Recognizer recognizer{synthesizer};
    WaitingLine recognitions{4, 5};
    Database database{Database::IN_MEMORY};
    Router router{database};
    std::string token = "1";
};

}  // namespace Velquor::Server
