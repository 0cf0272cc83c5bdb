#pragma once

// PocketSphinx with its English acoustic model. Making one takes a noticeable time. For one thread at a time, though
// choosing a line keeps several threads busy while it lasts.

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

struct ps_decoder_s;
struct fe_s;

namespace Velquor::Server {

class Decoder {
public:
    static constexpr int SAMPLE_RATE = 16000;

    enum class Purpose { Choosing, Dictating };

    /// When choosing, a recording that the best line fits badly is heard with its frequencies scaled by each of these
    /// factors as well: a voice whose formants sit higher or lower than those of the speakers that the model learnt
    /// from is then heard nearly as well as theirs.
    static constexpr float WARPS[] = {0.88f, 1.12f};

    /// A line as its words, each with its pronunciations.
    using Line = std::vector<std::set<std::string>>;

    /// A line's words from `first` up to `last` said otherwise: as one of `ways`, each the pronunciation of the words
    /// said instead, or empty for none. Where `first` is `last`, the way is put in. A way that is less likely to be
    /// meant costs the rival that says it `cost` for each frame of speech: its lead over the line then counts that
    /// much less, so that it must explain the sound by that much more to lead by as much.
    struct Edit {
        size_t first = 0;
        size_t last = 0;
        std::set<std::string> ways;
        float cost = 0;
    };
    using Edits = std::vector<Edit>;

    /// The best way of one search against the line's own: how it differs, for weighing a lead that a difference of a
    /// phone or two makes in a long line.
    struct Rival {
        /// The line's score less the rival's, in the search's units: the lead before it is shared out over the frames.
        float difference = std::numeric_limits<float>::infinity();
        /// The rival's words as the search names them (pronunciations, and a free phone as itself with its mark).
        std::vector<std::string> words;
        /// The frames of the words in which the two ways differ, once their words are aligned: on the line's way, on
        /// the rival's, and on either.
        int lineFrames = 0;
        int rivalFrames = 0;
        int frames = 0;
        /// How much worse the line's differing words explain their frames than the free phones do, for each of those
        /// frames, and the same for the rival's: 0 where a way has no such words.
        float lineMisfit = 0;
        float rivalMisfit = 0;
        /// Whether each run of the rival's words that differs from the line is the line's own words said hastily,
        /// with phones left out or taken for their like: "for" heard as "TH". Then the line was said, if loosely.
        bool isReduced = false;
    };

    struct Choice {
        size_t line;
        /// How much worse the line explains the sound than the best free sequence of phones does, for each frame of
        /// speech (of those that the free phones do not take for silence).
        float misfit;
        /// How much better the line explains the sound than the next best way through the grammar does (another of
        /// the lines, or none of them), for each frame of speech. Small when the sound could as well be something else.
        float lead;
        /// The same for the others, or for none of them: small or below 0 when one of them explains the sound as well.
        float leadOverOthers;
        /// The same for the line, or the next best line, said otherwise by one edit (a word swapped, put in or left
        /// out, or another person), or for none of them.
        float leadOverSwapped;
        /// The lead when the next best way is the line with a word changed or put in; infinite when it is another.
        float leadOverChanged;
        /// The frames of speech over which each lead is shared out.
        int frames = 1;
        /// The factor by which the recording's frequencies were scaled before it was heard: 1, or the one of `WARPS`
        /// under which the line fits best.
        float warp = 1;
        /// How the best way of each search differs from the line: the other lines, the others, the line said
        /// otherwise and the line with a word changed (whatever its best way).
        Rival overLines;
        Rival overOthers;
        Rival overSwapped;
        Rival overChanged;
    };

    struct Dictation {
        /// English words in lower case.
        std::string text;
        /// How sure the search is of the words: the share of its ways through the sound that pass through each word,
        /// averaged over the time that the words take.
        float posterior = 0;
    };

    explicit Decoder(Purpose purpose);

    /// Whether a word of a rival's way is a free phone, as the line with a word changed puts in or says instead.
    static bool IsFreePhone(std::string_view word);

    /// The line that the sound is closest to. None when no line can be fitted to it, or when the sound is better taken
    /// for none of them. Of lines that sound the same, the first, with no lead. `others` are never chosen: the
    /// line's lead over those that sound most like it is given on its own, and so is its lead over itself and the next
    /// best line said otherwise by one of their edits or with one of `insertions` put in: `edits` holds each line's
    /// (or nothing).
    /// With `mayScale`, a recording that the best line fits badly is heard at each of `WARPS` too.
    std::optional<Choice> Choose(std::span<const int16_t> sound, const std::vector<Line>& lines,
                                 const std::vector<Line>& others = {}, const std::vector<Edits>& edits = {},
                                 const std::set<std::string>& insertions = {}, bool mayScale = true);

    Dictation Dictate(std::span<const int16_t> sound);

    /// The free sequence of the model's phones that best explains the sound, without its silences. When dictating.
    std::vector<std::string> Phones(std::span<const int16_t> sound);

private:
    struct Segment {
        std::string word;
        int first;
        int frames;
        int score;
        /// Of the ways through the sound that the search found, the share that pass through this word. Known only when
        /// dictating.
        double posterior;
    };

    using Handle = std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)>;

    /// A private folder where a decoder leaves the scores of the model's states for each frame that it hears.
    class Scores {
    public:
        explicit Scores(bool isWanted);
        ~Scores();
        Scores(const Scores&) = delete;
        Scores& operator=(const Scores&) = delete;

        const std::string& Path() const { return _path; }
        /// Those of the last recording, or nothing.
        std::string Take();
        void Clear();

    private:
        std::string _path;
    };

    /// A front end that makes a recording's cepstra with its frequencies scaled by one of `WARPS`.
    struct Warp {
        float factor = 1;
        std::unique_ptr<fe_s, int (*)(fe_s*)> frontEnd{nullptr, nullptr};
    };
    /// A recording's cepstra, a row of `width` for each frame.
    struct Cepstra {
        std::vector<float> values;
        size_t width = 0;
        int frames = 0;

        std::vector<float*> Rows();
        /// The same with their mean over the recording taken away, as a decoder takes it when it hears the whole.
        Cepstra Normalized(bool varnorm) const;
    };
    /// The cepstra as `frontEnd` makes them of a whole recording. None when it cannot make them.
    static std::optional<Cepstra> CepstraOf(fe_s* frontEnd, std::span<const int16_t> sound);

    struct Swapped {
        const Line& line;
        const Edits& edits;
        const std::set<std::string>& insertions;
    };

    /// With `changed`, also that line with words of it changed or put in: each such word is any sequence of phones.
    /// With `swapped`, also each of those lines said otherwise by one of its edits, or with a word put in; an edit's
    /// cost is counted over the sound's `frames` of speech.
    static void SetGrammar(ps_decoder_s* decoder, std::set<std::string>& words, const std::vector<Line>& lines,
                           const Line* changed = nullptr, std::span<const Swapped> swapped = {}, int frames = 1);
    /// A search that follows next to nothing, for a decoder that only scores.
    static void SetScoring(ps_decoder_s* decoder);
    /// The scores of the model's states for every frame of the sound, as a decoder that heard it would write them.
    /// Empty when they cannot be had, and then each search works them out itself.
    std::string Score(const Cepstra& cepstra);
    static std::vector<Segment> Decode(ps_decoder_s* decoder, const char* search, std::span<const int16_t> sound);
    /// Searches cepstra as the decoder would the sound that they were made of.
    static std::vector<Segment> Decode(ps_decoder_s* decoder, const char* search, Cepstra cepstra);
    /// Searches scores that a decoder wrote, as it would the sound that they came from.
    static std::vector<Segment> Replay(ps_decoder_s* decoder, const char* search, const std::string& scores);
    static std::vector<Segment> Segments(ps_decoder_s* decoder);
    /// How a rival's way through the sound differs from the line's, by their words; `phones` is the free phones' way,
    /// against which each way's differing words are measured.
    static Rival Against(const std::vector<Segment>& line, const std::vector<Segment>& rival,
                         const std::vector<Segment>& phones);

    /// One for each of `_scorers`, made before them and removed after them.
    std::vector<std::unique_ptr<Scores>> _sliceScores;
    Handle _decoder;
    /// The free sequence of phones: when choosing, on a decoder of its own so that it is searched while the lines are.
    Handle _phones;
    /// When choosing, two of the searches that follow those two, each on a decoder of its own, beside the first two
    /// decoders, which take two more.
    Handle _changes;
    Handle _others;
    /// When choosing, the decoders that score a slice of a recording's frames each, from its cepstra; every search
    /// reads their scores. None when the scores cannot be shared.
    std::vector<Handle> _scorers;
    /// When choosing, the recording's own front end, then one for each of `WARPS`.
    std::vector<Warp> _warps;
    /// Whether the searches that follow hear the sound themselves, since no scores were left.
    bool _decodesSound = false;
    /// The words that each decoder has been given.
    std::set<std::string> _words;
    std::set<std::string> _phoneWords;
    std::set<std::string> _changeWords;
    std::set<std::string> _otherWords;
};

}  // namespace Velquor::Server
