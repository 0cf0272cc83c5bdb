#pragma once

#include "records/language/Language.h"

namespace VelquorShared {

/// The app calls the first service itself and reaches the second through the backend.
VQ_ENUM(VoiceProvider, Azure, ElevenLabs);

VQ_ENUM(VoiceAgeCategory, NotSpecified, Child, Teen, Young, MiddleAged, Old);

/// One voice of one provider, with the settings it is played with.
struct VoiceProviderGameDto {
    VelquorShared::VoiceProvider VoiceProvider{};
    /// An `Azure` key begins with the five characters of its language and region code.
    std::string VoiceKey;
    float VoicePitch = 0;
    float VoiceRate = 0;
    int ExtraPausesMs = 0;

    VQ_MEMBERS(VoiceProvider, VoiceKey, VoicePitch, VoiceRate, ExtraPausesMs);
};

/// Retired in favour of `CharacterVoiceGameV2Dto`.
struct CharacterVoiceGameDto {
    std::string CharacterUuid;
    VelquorShared::VoiceProvider VoiceProvider{};
    std::string VoiceKey;
    float VoicePitch = 0;
    float VoiceRate = 0;
    int ExtraPausesMs = 0;

    VQ_MEMBERS(CharacterUuid, VoiceProvider, VoiceKey, VoicePitch, VoiceRate, ExtraPausesMs);
};

struct CharacterVoiceGameV2Dto {
    std::string CharacterUuid;
    VoiceProviderGameDto AzureVoice;
    std::optional<VoiceProviderGameDto> ElevenLabsVoice;

    VQ_MEMBERS(CharacterUuid, AzureVoice, ElevenLabsVoice);
};

/// The coach's voices. The coach speaks only with the first.
struct AssistantVoiceGameV2Dto {
    VoiceProviderGameDto AzureVoice;
    std::optional<VoiceProviderGameDto> ElevenLabsVoice;

    VQ_MEMBERS(AzureVoice, ElevenLabsVoice);
};

struct GetAssistantVoiceDto {
    std::string CityKey;

    VQ_MEMBERS(CityKey);
};

struct GetAssistantVoiceResponseDto {
    LanguageGameDto TargetLanguage;
    AssistantVoiceGameV2Dto AssistantVoice;

    VQ_MEMBERS(TargetLanguage, AssistantVoice);
};

}  // namespace VelquorShared
