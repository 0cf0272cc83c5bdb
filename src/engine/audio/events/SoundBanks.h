#pragma once

// The authored sounds that are loaded now. For the main thread.
//
//   SoundBanks::Load(SoundBank::LoadAsset("master"));
//   SoundBanks::PlayOneShot("event:/UI/Click");
//
//   auto engine = SoundBanks::Create("event:/Traffic/Engine");
//   engine->AttachTo(car);
//   engine->SetParameter("Speed", 0.5f);
//   engine->Start();
//
// A bus's level is the product of its authored volume, its volume control and the mix states that are running.

#include <memory>
#include <string>

#include "engine/audio/events/SoundInstance.h"

namespace Velquor {

struct SoundBank;

/// An event's path, such as "event:/UI/Click". The empty one names no event.
using SoundEventReference = std::string;

namespace SoundBanks {

/// Harmless when a bank of that name is loaded already.
void Load(std::shared_ptr<const SoundBank> bank);
/// Its events fade out and can no longer be created. Harmless when it is not loaded.
void Unload(const std::string& name);
bool IsLoaded(const std::string& name);

bool HasEvent(const SoundEventReference& event);
/// An instance that has not been started. Throws `AssetError` when no loaded bank has the event.
std::shared_ptr<SoundInstance> Create(const SoundEventReference& event);
/// Plays an event to its end. Any number may overlap. Throws like `Create`.
void PlayOneShot(const SoundEventReference& event, Vec3 position = {});
/// The events that have not stopped, oldest first.
std::vector<SoundEventReference> RunningEvents();

/// A volume control starts at 1. Both throw `AssetError` when no loaded bank has the control.
void SetControlVolume(const std::string& path, float volume);
float ControlVolume(const std::string& path);

}  // namespace SoundBanks
}  // namespace Velquor
