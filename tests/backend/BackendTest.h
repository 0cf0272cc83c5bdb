/*
 * Gives backend tests a network manager that is already signed in and sends its requests to a
 * loopback server. The constructor builds the client from a small template, sets address, token
 * and profile on it and collects the messages of new errors. A test then scripts the server's
 * replies and checks the requests or the messages.
 */
#pragma once

#include "app/managers/ErrorManager.h"
#include "backend/NetworkManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Velquor {

/// A signed-in API client that talks to a loopback server.
class BackendTest : public EngineTest {
protected:
    BackendTest() {
        WriteAsset("templates/Client.xml",
                   R"(<Object name="Client"><ErrorManager/><NetworkManager buildConfig="BuildConfig"/></Object>)");
        network = Instantiate("Client")->Find<NetworkManager>();
        // The address is set after the client exists, so it takes the place of one from the build
        // configuration.
        network->ApiUrl = server.Url();
        network->AuthToken = "secret-token";
        network->ProfileUuid = "profile-1";
        Listen(ErrorManager::OnNewError, [this](const auto& error) { shown.push_back(error.Message); });
    }

    // Builds a refusal with a body in the form of the backend's error details, so that a test only
    // names the status and the code.
    static LoopbackServer::Reply Refusal(int status, std::string code) {
        return {.status = status, .body = ToJson(ErrorDetailsDto{std::move(code), "why"})};
    }

    LoopbackServer server;
    Ref<NetworkManager> network;
    /// The errors that the learner has seen.
    std::vector<std::string> shown;
};

}  // namespace Velquor
