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

}  // namespace Velquor::Haptics
