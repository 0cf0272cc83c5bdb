/*
 * Puts the server together: it prepares the database, tells the router how to recognise an account
 * and registers the routes that are not added by endpoint members.
 */
#include "server/Application.h"

#include "server/account/AuthEndpoints.h"
#include "server/account/FeedbackEndpoints.h"
#include "server/account/LearnerRouter.h"
#include "server/account/PictureEndpoints.h"
#include "server/account/ProfileEndpoints.h"
#include "server/account/Tokens.h"
#include "server/bookmark/BookmarkEndpoints.h"
#include "server/home/CityHomeEndpoints.h"
#include "server/home/IntroEndpoints.h"
#include "server/home/LeagueEndpoints.h"
#include "server/home/RelationshipEndpoints.h"
#include "server/home/StatisticsEndpoints.h"
#include "server/http/StaticFiles.h"
#include "server/session/SessionEndpoints.h"
#include "server/session/SummaryEndpoints.h"
#include "server/store/Schema.h"

namespace Velquor::Server {

// Members are built in the order of their declaration, before this body runs. Their constructors
// therefore cannot count on the tables that Schema defines below.
Application::Application(const Options& options)
    : _database(options.databaseFile),
      _speechEndpoints(_router, _synthesizer, _recognizer, _recognitions, _syntheses, options.speechKey),
      _editorEndpoints(_router, _translator, options.editorToken) {
    Schema::Define(_database);
    // Comes after Define, since the rows need their tables.
    Schema::LoadInitialData(_database, options.initialData);
    // The function keeps `this`, so the application must stay at its address while the router is
    // in use. Only access tokens are looked up here.
    _router.SetAuthenticator([this](const Request& request) {
        return Tokens::FindAccount(_database, request.BearerToken(), TokenKind::Access);
    });

    StaticFiles::AddRoutes(_router);
    // A local that ends with the constructor, so no route may hold a reference to it.
    LearnerRouter router(_router, _services);
    AuthEndpoints::AddRoutes(router);
    ProfileEndpoints::AddRoutes(router);
    PictureEndpoints::AddRoutes(router);
    FeedbackEndpoints::AddRoutes(router);
    IntroEndpoints::AddRoutes(router);
    CityHomeEndpoints::AddRoutes(router);
    StatisticsEndpoints::AddRoutes(router);
    LeagueEndpoints::AddRoutes(router);
    RelationshipEndpoints::AddRoutes(router);
    SessionEndpoints::AddRoutes(router);
    SummaryEndpoints::AddRoutes(router);
    BookmarkEndpoints::AddRoutes(router);
}

}  // namespace Velquor::Server
