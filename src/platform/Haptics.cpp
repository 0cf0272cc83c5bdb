/*
 * Notes vibrations in a journal. Presets are dropped until `SetAllowed` has passed true, while
 * impulses are written whatever `isAllowed` says.
 */
#include "platform/Haptics.h"

#include "platform/ServiceJournal.h"

namespace Velquor::Haptics {
namespace {

bool isAllowed = false;

}  // namespace

void SetAllowed(bool allowed) {
    isAllowed = allowed;
}

void Play(HapticPreset preset) {
    if (isAllowed) ServiceJournal::Append("haptics", "play", {{"preset", EnumName(preset)}});
}

void RecordImpulse(std::string_view hand, float amplitude, float duration) {
    ServiceJournal::Append("haptics", "impulse",
                           {{"hand", std::string(hand)}, {"amplitude", amplitude}, {"duration", duration}});
}

}  // namespace Velquor::Haptics
