/*
 * Loads the haptics setting, writes changes back to the preferences, and checks setting and device
 * kind before each vibration.
 */
#include "services/HapticsManager.h"

#include "app/managers/PreferencesManager.h"
#include "engine/device/Device.h"

namespace Velquor {
namespace {

bool IsPhone() {
    return Device::Kind() == DeviceKind::Mobile;
}

}  // namespace

VQ_REGISTER(HapticsManager);

void HapticsManager::Init() {
    if (IsPhone()) Haptics::SetAllowed(true);
    _hapticsOn = Require<PreferencesManager>()->GetHapticsEnabled();
}

void HapticsManager::SetHapticsEnabled(bool isOn) {
    _hapticsOn = isOn;
    Require<PreferencesManager>()->SetHapticsEnabled(isOn);
}

void HapticsManager::Trigger(HapticPreset preset) const {
    // The kind is checked here too, because the setting can be on for a device that is no phone.
    if (_hapticsOn && IsPhone()) Haptics::Play(preset);
}

}  // namespace Velquor
