#pragma once

#include "services/audio/AudioManager.h"

namespace Velquor {

/// A sound that its holder can stop and steer. The audio manager releases it once it has stopped; from then on it
/// reports stopped and ignores calls.
class AudioEvent {
public:
    /// Does not start it. Throws `AssetError` when no loaded bank has the event.
    static std::shared_ptr<AudioEvent> CreateFromEventRef(const SoundEventReference& eventReference,
                                                          AudioManager::AudioType audioType);

    AudioEvent(SoundEventReference eventReference, std::shared_ptr<SoundInstance> eventInstance,
               AudioManager::AudioType audioType);

    void Start();
    void Stop();
    void Release() { _eventInstance.reset(); }
    /// Also while it fades out.
    bool IsPlaying() const;

    void Set3D(Vec3 position);
    void Set3DAttached(Ref<Object> transform);
    void SetParameter(const std::string& parameterName, float value);
    void SetEnvironmentParams(const EnvironmentInfo& environmentInfo, const std::string& phaseOfDayParam,
                              const std::string& weatherConditionParam, const std::string& climateZoneParam,
                              const std::string& climateSeasonParam, const std::string& windLevelParam);

    bool IsEventReference(const SoundEventReference& eventReference) const { return eventReference == _eventReference; }
    AudioManager::AudioType GetAudioType() const { return _audioType; }

private:
    AudioManager::AudioType _audioType;
    SoundEventReference _eventReference;
    std::shared_ptr<SoundInstance> _eventInstance;
};

}  // namespace Velquor
