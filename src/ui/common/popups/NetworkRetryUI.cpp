/*
 * Follows the network manager's events: a retry shows the banner with a sound, and a completed
 * call hides it once no call that counts is still retrying.
 */
#include "ui/common/popups/NetworkRetryUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

bool ShouldShow() {
    return GameManager::Instance->NetworkManager->HasRetryingNetworkCalls([](const auto& call) {
        // Retries for an expired access token and retries of silent calls do not count.
        return call.Reason != RetryReason::AccessTokenExpired && call.Type != NetworkCallType::Silent;
    });
}

}  // namespace

VQ_REGISTER(NetworkRetryUI);

void NetworkRetryUI::Subscribe() {
    Listen(NetworkManager::OnNetworkCallRetry, [this] {
        if (!IsShown() && ShouldShow()) ShowWithSound();
    });
    Listen(NetworkManager::OnNetworkCallCompleted, [this] {
        // One call completing is not enough: with two retrying, the banner stays until the second
        // is done as well.
        if (IsShown() && !ShouldShow()) HideUI();
    });
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->NetworkManager->HasRetryingNetworkCalls()) ShowWithSound();
}

void NetworkRetryUI::ShowWithSound() {
    GameManager::Instance->AudioManager->PlayHint();
    ShowUI();
}

}  // namespace Velquor
