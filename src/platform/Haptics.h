#pragma once

// The phone's vibration motor. Its Linux form writes the journal "haptics". Main thread.

#include "engine/core/Enum.h"

namespace Velquor {

VQ_ENUM(HapticPreset, Selection, Success, Failure, LightImpact, MediumImpact, HeavyImpact);

namespace Haptics {

/// Nothing plays until it is allowed.
void SetAllowed(bool allowed);
void Play(HapticPreset preset);
/// Notes an impulse of a simulated controller in the same journal.
void RecordImpulse(std::string_view hand, float amplitude, float duration);

}  // namespace Haptics
}  // namespace Velquor
