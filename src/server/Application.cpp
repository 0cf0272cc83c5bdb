#include "server/Application.h"

#include "server/http/StaticFiles.h"

namespace Velquor::Server {

Application::Application(const Options& options)
    : _database(options.databaseFile), _speechEndpoints(_router, _synthesizer, _recognizer, options.speechKey) {
    StaticFiles::AddRoutes(_router);
}

}  // namespace Velquor::Server
