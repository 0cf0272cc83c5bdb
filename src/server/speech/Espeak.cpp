#include "server/speech/Espeak.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>

#include "engine/core/Utf16.h"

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

constexpr char32_t ALEF = U'\u0627';
constexpr char32_t ALEF_WASLA = U'\u0671';
constexpr char32_t LAM = U'\u0644';
constexpr char32_t SHADDA = U'\u0651';
constexpr char32_t TATWEEL = U'\u0640';
constexpr std::u32string_view SUN_LETTERS =
    U"\u062A\u062B\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637\u0638\u0644\u0646";

/// The short vowels, with and without nunation.
bool IsVowelMark(char32_t c) {
    return c >= U'\u064B' && c <= U'\u0650';
}

/// An Arabic letter or mark, as opposed to a space or a punctuation mark.
bool IsWithinWord(char32_t c) {
    return (c >= U'\u0610' && c <= U'\u061A') || (c >= U'\u0620' && c <= U'\u065F') ||
           (c >= U'\u0670' && c <= U'\u06D3');
}

/// Whether a word begins at `index` with the article "ال". After a prefix such as "وَ" eSpeak reads the shadda well.
bool IsArticleAt(std::u32string_view text, size_t index) {
    return index + 1 < text.size() && (text[index] == ALEF || text[index] == ALEF_WASLA) && text[index + 1] == LAM &&
           (index == 0 || !IsWithinWord(text[index - 1]));
}

/// eSpeak's Arabic rules drop a short vowel written before the shadda, where Unicode's canonical order puts it, and
/// double a sun letter once for the article and again for its shadda ("السَّلامَة" came out as "ʔassslˈaːmat"). The
/// shadda goes first, and the one that the article's assimilation already says is covered by a tatweel, which eSpeak
/// passes over: the text keeps its length in code points, and the word positions of the speech stay true.
std::string SpelledForEspeak(const std::string& text, std::string_view language) {
    if (language != "ar") return text;
    std::u32string letters = Utf16::ToCodePoints(text);
    for (size_t index = 0; index + 1 < letters.size(); ++index) {
        if (IsVowelMark(letters[index]) && letters[index + 1] == SHADDA) std::swap(letters[index], letters[index + 1]);
    }
    for (size_t index = 0; index + 3 < letters.size(); ++index) {
        if (IsArticleAt(letters, index) && SUN_LETTERS.find(letters[index + 2]) != std::u32string::npos &&
            letters[index + 3] == SHADDA) {
            letters[index + 3] = TATWEEL;
        }
    }
    return Utf16::FromCodePoints(letters);
}

bool IsProsodyMark(char32_t c) {
    return c == U'ˈ' || c == U'ˌ' || c == U'.';
}

/// eSpeak's Arabic rules read a yā' or a wāw with a sukūn after a fatḥa as the short vowel "i" or "u", so that the
/// diphthongs of "لَيْل" and "يَوْم" came out as two vowels, "laˈil" and "jˈaum"; no Arabic syllable begins with a
/// vowel, so an "a" that another short vowel follows is always such a diphthong. It is written "aj" and "aw", with the
/// stress that eSpeak put on the second vowel on the first.
std::string JoinedDiphthongs(const std::string& phonetics) {
    const std::u32string sounds = Utf16::ToCodePoints(phonetics);
    std::u32string joined;
    for (size_t index = 0; index < sounds.size(); ++index) {
        joined += sounds[index];
        if (sounds[index] != U'a') continue;
        size_t next = index + 1;
        char32_t stress = 0;
        for (; next < sounds.size() && IsProsodyMark(sounds[next]); ++next) {
            if (sounds[next] != U'.' && stress != U'ˈ') stress = sounds[next];
        }
        const bool isShortVowel = next < sounds.size() && (sounds[next] == U'i' || sounds[next] == U'u') &&
                                  (next + 1 == sounds.size() || sounds[next + 1] != U'ː');
        if (!isShortVowel) continue;
        if (stress) {
            joined.pop_back();
            if (!joined.empty() && (joined.back() == U'ˈ' || joined.back() == U'ˌ')) {
                if (joined.back() == U'ˈ') stress = U'ˈ';
                joined.pop_back();
            }
            joined += stress;
            joined += U'a';
        }
        joined += sounds[next] == U'i' ? U'j' : U'w';
        index = next;
    }
    return Utf16::FromCodePoints(joined);
}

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
    const std::string spelled = SpelledForEspeak(text, settings.language);
    if (espeak_Synth(spelled.c_str(), spelled.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech) !=
        EE_OK) {
        throw std::runtime_error("eSpeak NG cannot speak the text");
    }
    return speech;
}

std::string Phonetics(const std::string& text, std::string_view language) {
    const Turn turn(language, {});
    std::string phonetics;
    const std::string spelled = SpelledForEspeak(text, language);
    for (const void* rest = spelled.c_str(); rest;) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (!clause) break;
        if (!phonetics.empty() && *clause) phonetics += ' ';
        phonetics += clause;
    }
    if (language == "ar") phonetics = JoinedDiphthongs(phonetics);
    // A syllable break that eSpeak marks where two vowels meet is no sound, and only a stray dot to a learner.
    std::erase(phonetics, '.');
    return phonetics;
}

}  // namespace Velquor::Server::Espeak
