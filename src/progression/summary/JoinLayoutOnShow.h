#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Keeps a panel out of its column until its `FadeUI` first shows it, so that the column's end is always the latest
/// panel. A panel that fades out keeps its room, and the others stay where they are.
class JoinLayoutOnShow : public Component {
private:
    void Created() override;
};

}  // namespace Velquor
