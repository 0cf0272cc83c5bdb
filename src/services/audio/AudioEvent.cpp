/*
 * Forwards start, stop, placement and parameter calls to one shared sound instance, and turns them
 * into no-ops when there is none. The instance is missing after Release, or from construction when
 * AudioManager hands out an event without its master banks. A holder can therefore keep calling an
 * event without checking whether it still sounds.
 */
#include "services/audio/AudioEvent.h"

#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

std::shared_ptr<AudioEvent> AudioEvent::CreateFromEventRef(const SoundEventReference& eventReference,
                                                           AudioManager::AudioType audioType) {
    return std::make_shared<AudioEvent>(eventReference, SoundBanks::Create(eventReference), audioType);
}

AudioEvent::AudioEvent(SoundEventReference eventReference, std::shared_ptr<SoundInstance> eventInstance,
                       AudioManager::AudioType audioType)
    : _audioType(audioType), _eventReference(std::move(eventReference)), _eventInstance(std::move(eventInstance)) {}

void AudioEvent::Start() {
    if (_eventInstance) _eventInstance->Start();
}

void AudioEvent::Stop() {
    if (_eventInstance) _eventInstance->Stop();
}

bool AudioEvent::IsPlaying() const {
    // Anything but Stopped counts as playing, so the manager's sweep does not release an instance
    // in the middle of its fade.
    return _eventInstance && _eventInstance->State() != SoundState::Stopped;
}

void AudioEvent::Set3D(Vec3 position) {
    if (_eventInstance) _eventInstance->SetPosition(position);
}

void AudioEvent::Set3DAttached(Ref<Object> transform) {
    if (_eventInstance) _eventInstance->AttachTo(transform);
}

void AudioEvent::SetParameter(const std::string& parameterName, float value) {
    if (_eventInstance) _eventInstance->SetParameter(parameterName, value);
}

void AudioEvent::SetEnvironmentParams(const EnvironmentInfo& environmentInfo, const std::string& phaseOfDayParam,
                                      const std::string& weatherConditionParam, const std::string& climateZoneParam,
                                      const std::string& climateSeasonParam, const std::string& windLevelParam) {
    const auto& weather = environmentInfo.weatherInfo;
    // The conditions go out as plain numbers, so a value of 2 arrives as 2.0. Renumbering one of
    // them changes what the event receives.
    SetParameter(phaseOfDayParam, static_cast<float>(environmentInfo.phaseOfDay));
    SetParameter(weatherConditionParam, static_cast<float>(weather.Condition));
    SetParameter(climateZoneParam, static_cast<float>(weather.ClimateZone));
    SetParameter(climateSeasonParam, static_cast<float>(weather.CurrentSeason));
    SetParameter(windLevelParam, static_cast<float>(weather.WindLevel));
}

}  // namespace Velquor
