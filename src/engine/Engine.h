#pragma once

// What nearly every component needs. It is precompiled, so include this and not its pieces.
// docs/architecture.md shows how they fit together.

#include "engine/assets/ActionList.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/assets/Theme.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Standard.h"
#include "engine/flow/Clock.h"
#include "engine/flow/Semaphore.h"
#include "engine/flow/Threads.h"
#include "engine/flow/Waits.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
