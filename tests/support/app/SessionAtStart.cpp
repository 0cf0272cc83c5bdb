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
        if (continueSession.empty()) {
            StateSwitchHelper::StartSession(game, {.LevelId = levelId});
        } else {
            StateSwitchHelper::ContinueSession(game, {continueSession});
        }
    }

    std::string continueSession;
    int levelId = 0;
};

VQ_REGISTER(SessionAtStart);

}  // namespace
}  // namespace Velquor
