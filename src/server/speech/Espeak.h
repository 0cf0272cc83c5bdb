#pragma once

// The one door to eSpeak NG, which keeps its state in globals. Any thread may call; calls take turns.

#include <string>
#include <string_view>
#include <vector>

#include "server/speech/Audio.h"

namespace Velquor::Server::Espeak {

struct Settings {
    /// "en", "es" or "ar".
    std::string language;
    /// Names one of eSpeak's files, so it must never come from a request.
    std::string variant;
    /// Factors; 1 is the voice's own.
    float pitch = 1;
    float rate = 1;
    /// Pronounces each word on its own, so that the sound can be cut between words.
    bool separatesWords = false;
};

struct WordStart {
    /// In code points of the text.
    int position;
    int ms;
};

struct Speech {
    Audio audio;
    /// Words that are pronounced as one ("of the") have one entry.
    std::vector<WordStart> words;
};

/// Loads the library, which the first call would otherwise have to wait for. Its start changes the environment for a
/// moment, so the server calls this before it has other threads.
void Start();

bool Speaks(std::string_view language);

Speech Synthesize(const std::string& text, const Settings& settings);

/// The text in the International Phonetic Alphabet.
std::string Phonetics(const std::string& text, std::string_view language);

}  // namespace Velquor::Server::Espeak
