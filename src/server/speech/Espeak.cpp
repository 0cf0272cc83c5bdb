#include "server/speech/Espeak.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>

namespace Velquor::Server::Espeak {
namespace {

const std::map<std::string_view, std::string_view> LANGUAGE_VOICES = {{"en", "en-us"}, {"es", "es"}, {"ar", "ar"}};

/// A little below eSpeak's own pace, since learners are listening.
constexpr int WORDS_PER_MINUTE = 155;
constexpr int MIDDLE_PITCH = 50;
constexpr int PITCH_STEPS_PER_OCTAVE = 70;
constexpr int INTONATION_RANGE = 62;
/// Low enough that no variant clips. The caller sets the final level.
constexpr int VOLUME = 50;

/// The library looks for the desktop's sound server as it starts, even for synthesis to memory, and stays its client
/// with a playback stream. Pointed at an address where no server can be, it finds none and goes on without sound.
class NoSoundServer {
public:
    NoSoundServer() {
        if (const char* server = std::getenv(VARIABLE)) _server = server;
        setenv(VARIABLE, UNREACHABLE, 1);
    }
    ~NoSoundServer() {
        if (_server) {
            setenv(VARIABLE, _server->c_str(), 1);
        } else {
            unsetenv(VARIABLE);
        }
    }
    NoSoundServer(const NoSoundServer&) = delete;
    NoSoundServer& operator=(const NoSoundServer&) = delete;

private:
    static constexpr const char* VARIABLE = "PULSE_SERVER";
    /// Always there, and never a socket.
    static constexpr const char* UNREACHABLE = "unix:/dev/null";

    std::optional<std::string> _server;
};

int Collect(short* samples, int count, espeak_EVENT* events) {
    auto& speech = *static_cast<Speech*>(events->user_data);
    if (samples) speech.audio.samples.insert(speech.audio.samples.end(), samples, samples + count);
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_WORD) speech.words.push_back({event->text_position - 1, event->audio_position});
    }
    return 0;
}

/// Holds the library, set to one voice, for as long as it lives.
class Turn {
public:
    Turn(std::string_view language, std::string_view variant) {
        if (sampleRate <= 0) {
            const NoSoundServer noSoundServer;
            sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
            if (sampleRate <= 0) throw std::runtime_error("Cannot start eSpeak NG");
            espeak_SetSynthCallback(Collect);
        }
        std::string name(LANGUAGE_VOICES.at(language));
        if (!variant.empty()) name += fmt::format("+{}", variant);
        if (name == _voice) return;
        _voice.clear();
        if (espeak_SetVoiceByName(name.c_str()) != EE_OK) throw std::runtime_error("eSpeak NG lacks the voice " + name);
        _voice = name;
    }

    static inline int sampleRate = 0;

private:
    static inline std::mutex _mutex;
    static inline std::string _voice;
    std::scoped_lock<std::mutex> _lock{_mutex};
};

}  // namespace

void Start() {
    const Turn turn("en", {});
}

bool Speaks(std::string_view language) {
    return LANGUAGE_VOICES.contains(language);
}

Speech Synthesize(const std::string& text, const Settings& settings) {
    const Turn turn(settings.language, settings.variant);
    const float pitch = MIDDLE_PITCH + PITCH_STEPS_PER_OCTAVE * std::log2(std::clamp(settings.pitch, 0.62f, 1.6f));
    const float rate = std::clamp<float>(WORDS_PER_MINUTE * settings.rate, espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
    espeak_SetParameter(espeakPITCH, static_cast<int>(pitch), 0);
    espeak_SetParameter(espeakRATE, static_cast<int>(rate), 0);
    espeak_SetParameter(espeakRANGE, INTONATION_RANGE, 0);
    espeak_SetParameter(espeakVOLUME, VOLUME, 0);
    espeak_SetParameter(espeakWORDGAP, settings.separatesWords ? 1 : 0, 0);

    Speech speech{.audio = {Turn::sampleRate}};
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech) != EE_OK) {
        throw std::runtime_error("eSpeak NG cannot speak the text");
    }
    return speech;
}

std::string Phonetics(const std::string& text, std::string_view language) {
    const Turn turn(language, {});
    std::string phonetics;
    for (const void* rest = text.c_str(); rest;) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (!clause) break;
        if (!phonetics.empty() && *clause) phonetics += ' ';
        phonetics += clause;
    }
    return phonetics;
}

}  // namespace Velquor::Server::Espeak
