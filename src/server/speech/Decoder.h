#pragma once

// PocketSphinx with its English acoustic model. Making one takes a noticeable time. For one thread at a time.

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

struct ps_decoder_s;

namespace Velquor::Server {

class Decoder {
public:
    static constexpr int SAMPLE_RATE = 16000;

    enum class Purpose { Choosing, Dictating };

    /// A line as its words, each with its pronunciations.
    using Line = std::vector<std::set<std::string>>;

    struct Choice {
        size_t line;
        /// How much worse the line explains the sound than the best free sequence of phones does, for each frame.
        float misfit;
    };

    explicit Decoder(Purpose purpose);

    /// The line that the sound is closest to. None when no line can be fitted to it at all.
    std::optional<Choice> Choose(std::span<const int16_t> sound, const std::vector<Line>& lines);

    /// English words in lower case.
    std::string Dictate(std::span<const int16_t> sound);

private:
    struct Segment {
        std::string word;
        int frames;
        int score;
    };

    void SetGrammar(const std::vector<Line>& lines);
    std::vector<Segment> Decode(const char* search, std::span<const int16_t> sound);

    std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)> _decoder;
    std::set<std::string> _words;
};

}  // namespace Velquor::Server
