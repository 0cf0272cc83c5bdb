#include "app/InitState.h"
#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"

namespace Velquor {
namespace {

/// Takes a journey straight into a session: the open one that it names, or else a new one.
class SessionAtStart : public Component {
    void Describe(Fields& fields) override { VQ_FIELDS(fields, continueSession, levelId); }
    void FirstFrame() override { Enter(); }

    Task<> Enter() {
        const Ref<GameManager> game = GameManager::Instance;
        co_await AuthHelper::HandleAuth(game);
        const StateSwitchHelper::StateSwitchResult result =
            continueSession.empty() ? co_await StateSwitchHelper::StartSession(game, {.LevelId = levelId})
                                    : co_await StateSwitchHelper::ContinueSession(game, {continueSession});
        // A session that cannot be entered leaves the learner where the app's start takes them, as after a failed
        // continue there: at home, or at the cities.
        if (!result.Success) game->SwitchToState(game->InitState);
    }

    std::string continueSession;
    int levelId = 0;
};

VQ_REGISTER(SessionAtStart);

}  // namespace
}  // namespace Velquor
