#pragma once

// The whole server but for its socket: it owns the content, the database and every endpoint. Parts are declared after
// those that they use.

#include "server/content/Content.h"
#include "server/conversation/ConversationStore.h"
#include "server/http/Router.h"
#include "server/speech/SpeechEndpoints.h"
#include "server/store/Database.h"
#include "server/text/Translator.h"

namespace Velquor::Server {

class Application {
public:
    struct Options {
        std::filesystem::path databaseFile;
        /// What the cloud speech calls must carry. Empty: anything.
        std::string speechKey;
    };

    explicit Application(const Options& options);

    const Router& Routes() const { return _router; }

private:
    const Content _content = Content::Load();
    const Translator _translator{_content};
    const Synthesizer _synthesizer{_content.glossary.Readings()};
    Recognizer _recognizer{_synthesizer};
    Database _database;
    Router _router{_database};
    ConversationStore _conversations{_database};
    SpeechEndpoints _speechEndpoints;
};

}  // namespace Velquor::Server
