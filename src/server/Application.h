#pragma once

// The whole server but for its socket: it owns the content, the database and every endpoint. Parts are declared after
// those that they use.

#include "server/content/Content.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/conversation/ConversationEndpoints.h"
#include "server/conversation/ConversationStore.h"
#include "server/http/Router.h"
#include "server/session/StoredProgress.h"
#include "server/speech/SpeechEndpoints.h"
#include "server/store/Database.h"
#include "server/text/EditorEndpoints.h"
#include "server/text/TranslationEndpoints.h"
#include "server/text/Translator.h"

namespace Velquor::Server {

class Application {
public:
    struct Options {
        std::filesystem::path databaseFile;
        /// What the cloud speech calls must carry. Empty: anything.
        std::string speechKey;
        /// What the editor's calls must carry. Empty: they are refused.
        std::string editorToken;
        /// A folder of SQL files with which a new database is filled. It need not exist.
        std::filesystem::path initialData;
    };

    explicit Application(const Options& options);

    const Router& Routes() const { return _router; }

private:
    /// The recogniser hears one recording at a time, the longest in about 6 s: one at work and three waiting are
    /// answered well within the app's minute.
    static constexpr int RECOGNITIONS_IN_LINE = 4;
    static constexpr int RECOGNITION_RETRY_SECONDS = 5;
    /// A quarter of the listener's workers: the rest are always free for the other calls, and a full line is through
    /// in a few seconds, well within the app's timeout.
    static constexpr int SYNTHESES_IN_LINE = 8;
    /// A machine translation takes a few tenths of a second and a few processes of its own.
    static constexpr int TRANSLATIONS_IN_LINE = 4;

    const Content _content = Content::Load();
    const Translator _translator{_content};
    const MachineTranslator _machineTranslator;
    const Synthesizer _synthesizer{_content.glossary.Readings()};
    Recognizer _recognizer{_synthesizer, _content.SpokenTexts(), _content.glossary.Contrasts()};
    WaitingLine _recognitions{RECOGNITIONS_IN_LINE, RECOGNITION_RETRY_SECONDS};
    WaitingLine _syntheses{SYNTHESES_IN_LINE, RECOGNITION_RETRY_SECONDS};
    WaitingLine _translations{TRANSLATIONS_IN_LINE, RECOGNITION_RETRY_SECONDS};
    Database _database;
    Router _router{_database};
    ConversationStore _conversations{_database};
    const Services _services{_content, _translator, _database, _conversations};
    StoredProgress _progress{_services};
    SpeechEndpoints _speechEndpoints;
    EditorEndpoints _editorEndpoints;
    ConversationEndpoints _conversationEndpoints{_router, _content, _conversations, _progress};
    CoachingEndpoints _coachingEndpoints{_router,     _database,     _content,           _conversations, _progress,
                                         _recognizer, _recognitions, _machineTranslator, _translations};
    TranslationEndpoints _translationEndpoints{_router,   _content,           _translator,  _synthesizer,
                                               _progress, _machineTranslator, _translations};
};

}  // namespace Velquor::Server
