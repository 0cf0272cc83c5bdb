/*
 * Writes the label once, when the component is created. Version 1.2 reads "v 1.2" in production;
 * elsewhere the environment and a bar come before it.
 */
#include "ui/common/util/VersionLabelUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Build.h"
#include "engine/text/TextField.h"

namespace Velquor {

VQ_REGISTER(VersionLabelUI);

void VersionLabelUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text);
}

void VersionLabelUI::Created() {
    const Ref<GameManager> game = GameManager::Instance;
    // Without a game manager there is no environment to ask for, so the label falls back to the
    // plain production form.
    const NetworkEnvironment environment =
        game ? game->NetworkManager->GetEnvironment() : NetworkEnvironment::Production;
    const std::string prefix = environment == NetworkEnvironment::Production ? "" : fmt::format("{} | ", environment);
    text->SetText(fmt::format("{}v {}", prefix, Build::Version()));
}

}  // namespace Velquor
