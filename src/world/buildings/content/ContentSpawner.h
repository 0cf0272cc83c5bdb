#pragma once

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

/// The snapshot of the scene's environment controller. Null before it has one.
const EnvironmentInfo* CurrentEnvironmentInfo();

/// Spawns one template, which a subclass chooses by the first snapshot, in place of its authored children.
class ContentSpawner : public Component {
protected:
    /// Empties the place and waits for a snapshot.
    void Reset();
    void OnDynamicEnvironmentInitialized(const EnvironmentInfo& info);

    /// Empty after a failure, which is logged. `kind` names the content there.
    Task<Ref<Object>> Load(AssetReference reference, std::string kind);
    /// Also sets the content's dimmers and starts its distance levels.
    void Spawn(Ref<Object> contentTemplate, bool combineMeshes);

    EnvironmentInfo _environmentInfo;

private:
    virtual Task<> InitializeContent() = 0;

    bool _isInitialized = false;
    Task<> _initialization;
};

}  // namespace Velquor
