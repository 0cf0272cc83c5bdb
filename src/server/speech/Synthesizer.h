#pragma once

// Speaks a text and tells when each word is heard. Safe on any thread.
//
//   const Utterance utterance = synthesizer.Speak("¡Hola!", {.language = "es", .timbre = "Amber"});

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/speech/Audio.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {

/// Spellings that show how a word is read, by folded word. Arabic is written without the vowels that a voice needs.
using Readings = std::map<std::string, std::string>;

struct Voice {
    std::string language;
    std::string timbre;
    /// Factors; 1 is the timbre's own.
    float pitch = 1;
    float rate = 1;

    /// From a key such as "es-ES-Amber".
    static Voice FromKey(std::string_view key);
    bool Exists() const;
};

struct TimedToken : Token {
    int startMs = 0;
    int endMs = 0;
};

struct Utterance {
    Audio audio;
    /// Every token of the text, in order and without overlap, each at least a millisecond a character long.
    /// Punctuation lies in the pause that it causes.
    std::vector<TimedToken> tokens;
};

/// Milliseconds of added silence, by the UTF-16 position in the text at which they fall.
using Pauses = std::map<int, int>;

class Synthesizer {
public:
    explicit Synthesizer(Readings readings = {}) : _readings(std::move(readings)) {}

    static std::vector<std::string> Timbres();

    /// The voice must exist.
    Utterance Speak(std::string_view text, const Voice& voice, const Pauses& pauses = {}) const;

    /// The spelling from which a word is pronounced.
    std::string ReadingOf(const std::string& word) const;

private:
    Readings _readings;
};

}  // namespace Velquor::Server
