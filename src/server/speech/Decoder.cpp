#include "server/speech/Decoder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <ranges>

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <sphinxbase/feat.h>

#include "engine/core/Strings.h"
#include "server/speech/Pronunciation.h"

namespace Velquor::Server {
namespace {

constexpr const char* ACOUSTIC_MODEL = VELQUOR_SPEECH_MODELS "/en-us/en-us";
constexpr const char* LANGUAGE_MODEL = VELQUOR_SPEECH_MODELS "/en-us/en-us.lm.bin";
constexpr const char* DICTIONARY = VELQUOR_SPEECH_MODELS "/en-us/cmudict-en-us.dict";
constexpr const char* LINE_SEARCH = "lines";
constexpr const char* PHONE_SEARCH = "phones";
constexpr const char* SCORING_SEARCH = "scoring";
constexpr int START_STATE = 0;
constexpr int FINAL_STATE = 1;
/// The state of the way through the grammar that any sound can take: a loop of the model's phones.
constexpr int OTHER_STATE = 2;
constexpr const char* PHONES[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                  "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                  "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};
/// A phone of the other way goes by a word of its own, which no line's word can be.
constexpr char OTHER_MARK = '~';
/// And a phone of a word changed in a line by another.
constexpr char CHANGED_MARK = '^';

using Settings = std::vector<std::pair<const char*, const char*>>;

const Settings COMMON = {
    {"-hmm", ACOUSTIC_MODEL},
    {"-remove_silence", "no"},
};

/// The scores of two searches compare only when every state is scored. Wide beams let a foreign accent through.
const Settings CHOOSING = {
    {"-compallsen", "yes"}, {"-allphone_ci", "yes"}, {"-beam", "1e-200"},
    {"-pbeam", "1e-200"},   {"-wbeam", "1e-200"},    {"-bestpath", "no"},
};

/// The word lattice gives each word its posterior. Measured: after the second, flat pass the posteriors tell English
/// from other languages, and after the first pass alone they do not.
const Settings DICTATING = {
    {"-lm", LANGUAGE_MODEL}, {"-dict", DICTIONARY}, {"-maxhmmpf", "3000"}, {"-maxwpf", "10"}, {"-bestpath", "yes"},
};

/// With `scores`, the decoder writes the scores of the model's states for each frame that it hears to a file in that
/// folder.
ps_decoder_t* Open(Decoder::Purpose purpose, const std::string& scores = "") {
    std::vector<char*> arguments;
    Settings logged;
    if (!scores.empty()) logged.emplace_back("-senlogdir", scores.c_str());
    for (const Settings& settings : {COMMON, purpose == Decoder::Purpose::Choosing ? CHOOSING : DICTATING, logged}) {
        for (const auto& [name, value] : settings) {
            arguments.push_back(const_cast<char*>(name));
            arguments.push_back(const_cast<char*>(value));
        }
    }
    cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), static_cast<int>(arguments.size()), arguments.data(), true);
    ps_decoder_t* decoder = ps_init(config);
    cmd_ln_free_r(config);
    if (!decoder) throw std::runtime_error(fmt::format("Cannot load the speech model {}", ACOUSTIC_MODEL));
    return decoder;
}

/// A front end that makes cepstra as `decoder`'s does, with the frequency axis of the sound divided by `factor` before
/// its filters take it, up to the top edge of the filters, and joined linearly to the highest frequency above that:
/// over the filters, as the decoder's own inverse linear warp scales it.
fe_t* WarpedFrontEnd(ps_decoder_t* decoder, float factor) {
    if (factor == 1) return fe_init_auto_r(ps_get_config(decoder));
    // The library keeps the warp's parameters in globals of its kind, read while a front end is made: front ends of
    // this kind are made one at a time. The decoders' own front ends are of another kind and leave them be.
    static std::mutex making;
    const std::lock_guard lock(making);
    cmd_ln_t* config = ps_get_config(decoder);
    const auto saved = [&](const char* name) {
        const char* value = cmd_ln_str_r(config, name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [&](const char* name, const std::optional<std::string>& value) {
        cmd_ln_set_str_r(config, name, value ? value->c_str() : nullptr);
    };
    const auto type = saved("-warp_type");
    const auto parameters = saved("-warp_params");
    const std::string scaled = fmt::format("{} {}", 1 / factor, cmd_ln_float32_r(config, "-upperf"));
    cmd_ln_set_str_r(config, "-warp_type", "piecewise_linear");
    cmd_ln_set_str_r(config, "-warp_params", scaled.c_str());
    fe_t* frontEnd = fe_init_auto_r(config);
    restore("-warp_type", type);
    restore("-warp_params", parameters);
    if (!frontEnd) throw std::runtime_error("Cannot make a warped front end");
    return frontEnd;
}

/// A word goes by its pronunciation, so that all languages share one dictionary.
std::string WordFor(std::string pronunciation) {
    std::ranges::replace(pronunciation, ' ', '_');
    return pronunciation;
}

/// What each phone of the other way costs, in the search's scores. Measured for every language at once: from about
/// 440 down Arabic loses lines that it heard before, and by 1200 off-script Arabic is taken as lines as often as with
/// no other way at all.
constexpr int OTHER_PHONE_COST = 580;
/// And each phone of a word changed in a line, or put in. Measured on lines and on sentences that differ from them by
/// a word: with the lines' leads over their changed forms at their 5th percentile, 4 % of those sentences lead by as
/// much at 350, 17 % at 580 and 14 % at 900.
constexpr int CHANGED_PHONE_COST = 350;
constexpr double WIDEST_BEAM = 1e-200;
/// The line with a word changed may follow any phones, which a search that keeps every way takes long to follow. Most
/// of its time goes to passing word ends on, so it keeps fewer of those than of the ways through words. Measured on
/// 1,390 recordings of near misses (463 sentences, by three voices), each searched both ways: with word ends at 1e-60
/// rather than 1e-80 the search takes 73 % of the time and no lead moves, and 429 of English answers are judged the
/// same even with every beam at 1e-60. With every beam at 1e-60 (64 %), a near miss leads "Repeat, please." by -4.7
/// rather than -11.1 and is taken for it unsurely rather than not at all; with word ends at 1e-50 or 1e-40, "Antes del
/// trabajo." is taken so for "Después del trabajo.".
constexpr double CHANGED_BEAM = 1e-80;
constexpr double CHANGED_WORD_END_BEAM = 1e-60;
/// The recording's frames are scored in this many slices side by side.
constexpr size_t SLICES = 4;
/// A frame's scores depend a little on the frame before it, from which the search for the model's nearest densities
/// starts: each slice is scored from this many frames before its own, so that its first frames score as they would
/// in a search of the whole recording. Measured on 181 recordings, each scored both ways: without them the scores of
/// two differed in a frame just after a slice began; with them, none did.
constexpr int LEAD_IN = 10;
/// Above this misfit, the recording is heard with its frequencies scaled as well, which takes as long again for each
/// factor. Worked out from the answers of every turn said by five voices, heard at each scale: at 16, those of 158 of
/// the 780 English recordings and 347 of the 780 Spanish ones are heard scaled, and 717 and 685 are judged perfect
/// (699 and 648 unscaled); at 12, 258 and 501 recordings for 720 and 684, and at 8, 418 and 654 for 722 and 684.
constexpr float MISFIT_TO_WARP = 16;
/// And a scale is kept only where the line fits clearly better so: a sentence that differs from the line by a phone or
/// two fits it about as badly at any scale. Measured: without it, one near miss of `tune2` in one voice was judged
/// perfect for its line, which it fitted 2.0 better scaled (three of `kinds`, 0.7 to 2.1 better), and with it none
/// more than unscaled; the answers judged perfect are 715 and 678 of the 780 with it, against 717 and 685 worked out
/// without it.
constexpr float LEAST_WARP_GAIN = 2.5f;
/// Nor where the line still fits no better than a line heard right at its roughest: scaled, a sentence that is none
/// of the lines can come to fit one as a badly said line does, and be taken for it. Measured with the five voices
/// saying every answer: scaled, two sentences of the content said against a turn that they do not answer fitted a
/// Spanish line by 29.1 and 29.2 (32.4 and 32.1 as they were, and rejected) and were taken for it unsurely; of the
/// answers heard scaled, 3 of 70 English and 10 of 112 Spanish still misfit by more than 25, none of them judged
/// perfect.
constexpr float MOST_MISFIT_SCALED = 26;
/// Scores in the grammar are those of the search, shifted up.
constexpr int SCORE_SHIFT = 10;

/// The score of the best way through the sound, grammar and all. None when the search found no way.
std::optional<int> PathScore(ps_decoder_t* decoder) {
    int32 score = 0;
    if (!ps_get_hyp(decoder, &score)) return std::nullopt;
    return score;
}

/// Of the others, those that sound most like the chosen line are searched: only they can explain the sound about as
/// well, and searching them all takes several times as long as the lines do.
constexpr size_t NEAREST_OTHERS = 16;

/// Each word said in its first way.
std::vector<std::string_view> PhonesOf(const Decoder::Line& line) {
    std::vector<std::string_view> phones;
    for (const auto& pronunciations : line) {
        for (const auto phone : std::views::split(std::string_view(*pronunciations.begin()), ' ')) {
            phones.emplace_back(phone.begin(), phone.end());
        }
    }
    return phones;
}

std::vector<Decoder::Line> NearestTo(const Decoder::Line& line, const std::vector<Decoder::Line>& others) {
    const auto phones = PhonesOf(line);
    std::vector<std::pair<size_t, size_t>> distances;
    for (size_t other = 0; other < others.size(); ++other) {
        distances.emplace_back(Pronunciation::Distance(phones, PhonesOf(others[other])), other);
    }
    const size_t kept = std::min(NEAREST_OTHERS, distances.size());
    std::ranges::partial_sort(distances, distances.begin() + static_cast<ptrdiff_t>(kept));
    std::vector<Decoder::Line> nearest;
    for (size_t index = 0; index < kept; ++index) nearest.push_back(others[distances[index].second]);
    return nearest;
}

/// The phones that a word of a search stands for: a pronunciation's, or a free phone's own.
void AppendPhones(std::string_view word, std::vector<std::string_view>& phones) {
    if (word.starts_with(OTHER_MARK) || word.starts_with(CHANGED_MARK)) {
        phones.push_back(word.substr(1));
        return;
    }
    for (const auto phone : std::views::split(word, '_')) phones.emplace_back(phone.begin(), phone.end());
}

bool IsFiller(const std::string& word) {
    return word.starts_with('<') || word.starts_with('[') || word.starts_with('(');
}

bool Spells(const std::vector<std::string>& words, const Decoder::Line& line) {
    return std::ranges::equal(words, line, [](std::string word, const std::set<std::string>& pronunciations) {
        std::ranges::replace(word, '_', ' ');
        return pronunciations.contains(word);
    });
}

}  // namespace

Decoder::Decoder(Purpose purpose)
    : _decoder(nullptr, ps_free), _phones(nullptr, ps_free), _changes(nullptr, ps_free), _others(nullptr, ps_free) {
    err_set_logfp(nullptr);
    if (purpose == Purpose::Dictating) {
        _decoder.reset(Open(purpose));
        // The free phones, by which dictation tells how English the sound is, on a decoder of their own.
        _phones.reset(Open(Purpose::Choosing));
        if (ps_set_allphone(_phones.get(), PHONE_SEARCH, nullptr) < 0)
            throw std::runtime_error("Cannot set the phones");
        return;
    }
    // All load at once, since the first recording waits for them.
    auto phones = std::async(std::launch::async, [] {
        Handle decoder(Open(Purpose::Choosing), ps_free);
        if (ps_set_allphone(decoder.get(), PHONE_SEARCH, nullptr) < 0) {
            throw std::runtime_error("Cannot set the phones");
        }
        return decoder;
    });
    auto changes = std::async(std::launch::async, [] { return Handle(Open(Purpose::Choosing), ps_free); });
    auto others = std::async(std::launch::async, [] { return Handle(Open(Purpose::Choosing), ps_free); });
    std::vector<std::future<Handle>> scorers;
    for (size_t slice = 0; slice < SLICES; ++slice) {
        _sliceScores.push_back(std::make_unique<Scores>(true));
        if (_sliceScores.back()->Path().empty()) break;
        scorers.push_back(std::async(std::launch::async, [path = _sliceScores.back()->Path()] {
            Handle decoder(Open(Purpose::Choosing, path), ps_free);
            SetScoring(decoder.get());
            return decoder;
        }));
    }
    _decoder.reset(Open(purpose));
    _phones = phones.get();
    _changes = changes.get();
    _others = others.get();
    for (auto& scorer : scorers) _scorers.push_back(scorer.get());
    // The recording as it is first, then scaled by each factor.
    _warps.push_back({1, {WarpedFrontEnd(_decoder.get(), 1), fe_free}});
    for (const float factor : WARPS) _warps.push_back({factor, {WarpedFrontEnd(_decoder.get(), factor), fe_free}});
    // The scores can be shared only when each slice's may be worked out from the recording's cepstra alone: when the
    // cepstral mean is that of the whole recording, which is taken once, and there is no gain control.
    const bool isSliceable = std::ranges::all_of(_scorers, [](const Handle& scorer) {
        const feat_t* feat = ps_get_feat(scorer.get());
        return feat->cmn == CMN_BATCH && feat->agc == AGC_NONE;
    });
    if (_scorers.size() < SLICES || !isSliceable) {
        _scorers.clear();
        _sliceScores.clear();
        return;
    }
    // Each slice is given cepstra whose mean has already been taken away.
    for (const Handle& scorer : _scorers) ps_get_feat(scorer.get())->cmn = CMN_NONE;
}

bool Decoder::IsFreePhone(std::string_view word) {
    return word.starts_with(CHANGED_MARK);
}

void Decoder::SetScoring(ps_decoder_t* decoder) {
    // Any search scores every state of every frame; this one has next to nothing to follow.
    const std::unique_ptr<fsg_model_t, decltype(&fsg_model_free)> grammar(
        fsg_model_init(SCORING_SEARCH, ps_get_logmath(decoder), 1, 2), fsg_model_free);
    grammar->start_state = START_STATE;
    grammar->final_state = FINAL_STATE;
    const std::string word = OTHER_MARK + std::string("SIL");
    ps_add_word(decoder, word.c_str(), "SIL", false);
    const int id = fsg_model_word_add(grammar.get(), word.c_str());
    fsg_model_trans_add(grammar.get(), START_STATE, FINAL_STATE, 0, id);
    fsg_model_trans_add(grammar.get(), FINAL_STATE, FINAL_STATE, 0, id);
    if (ps_set_fsg(decoder, SCORING_SEARCH, grammar.get()) < 0 || ps_set_search(decoder, SCORING_SEARCH) < 0) {
        throw std::runtime_error("Cannot set the scoring search");
    }
}

std::vector<float*> Decoder::Cepstra::Rows() {
    std::vector<float*> rows(static_cast<size_t>(frames));
    for (size_t row = 0; row < rows.size(); ++row) rows[row] = values.data() + row * width;
    return rows;
}

Decoder::Cepstra Decoder::Cepstra::Normalized(bool varnorm) const {
    Cepstra normalized = *this;
    std::vector<float*> rows = normalized.Rows();
    const std::unique_ptr<cmn_t, decltype(&cmn_free)> mean(cmn_init(static_cast<int32>(width)), cmn_free);
    cmn(mean.get(), rows.data(), varnorm, frames);
    return normalized;
}

std::optional<Decoder::Cepstra> Decoder::CepstraOf(fe_t* frontEnd, std::span<const int16_t> sound) {
    static_assert(std::is_same_v<mfcc_t, float>);
    fe_start_stream(frontEnd);
    fe_start_utt(frontEnd);
    const int16* samples = sound.data();
    size_t sampleCount = sound.size();
    int32 frames = 0;
    if (fe_process_frames(frontEnd, nullptr, &sampleCount, nullptr, &frames, nullptr) < 0) return std::nullopt;
    Cepstra cepstra;
    cepstra.width = static_cast<size_t>(fe_get_output_size(frontEnd));
    cepstra.values.resize((static_cast<size_t>(frames) + 1) * cepstra.width);
    cepstra.frames = frames + 1;
    std::vector<mfcc_t*> rows = cepstra.Rows();
    fe_start_utt(frontEnd);
    if (fe_process_frames(frontEnd, &samples, &sampleCount, rows.data(), &frames, nullptr) < 0) return std::nullopt;
    int32 tail = 0;
    fe_end_utt(frontEnd, rows[static_cast<size_t>(frames)], &tail);
    frames += tail;
    if (frames <= 0) return std::nullopt;
    cepstra.frames = frames;
    cepstra.values.resize(static_cast<size_t>(frames) * cepstra.width);
    return cepstra;
}

std::string Decoder::Score(const Cepstra& cepstra) {
    if (_scorers.empty()) return "";
    feat_t* feat = ps_get_feat(_scorers.front().get());
    // Their mean over the whole recording taken away, as a decoder takes it when it hears the whole.
    Cepstra normalized = cepstra.Normalized(feat->varnorm != 0);
    const int frames = normalized.frames;
    const std::vector<mfcc_t*> rows = normalized.Rows();

    // Each slice is heard with the frames around it that its first and last frames' dynamic features reach, and
    // scores only its own.
    const int window = feat_window_size(feat);
    const int count = std::min(static_cast<int>(_scorers.size()), frames);
    std::vector<std::future<std::string>> slices;
    for (int slice = 0; slice < count; ++slice) {
        const int first = frames * slice / count;
        const int last = frames * (slice + 1) / count;
        slices.push_back(std::async(std::launch::async, [&, slice, first, last]() -> std::string {
            ps_decoder_t* scorer = _scorers[static_cast<size_t>(slice)].get();
            const int from = std::max(0, first - window - LEAD_IN);
            const int to = std::min(frames, last + window);
            _sliceScores[static_cast<size_t>(slice)]->Clear();
            if (ps_start_stream(scorer) < 0 || ps_start_utt(scorer) < 0) return "";
            std::vector<mfcc_t*> heard(rows.begin() + from, rows.begin() + to);
            const int scored = ps_process_cep(scorer, heard.data(), to - from, false, true);
            ps_end_utt(scorer);
            std::string file = _sliceScores[static_cast<size_t>(slice)]->Take();
            if (scored < 0) return "";
            // A header, then a record for each frame: the number of states and each state's score.
            constexpr std::string_view HEADER_END = "\nendhdr\n";
            const size_t end = file.find(HEADER_END);
            if (end == std::string::npos) return "";
            const size_t header = end + HEADER_END.size() + sizeof(int32);
            if (file.size() < header || (file.size() - header) % static_cast<size_t>(to - from) != 0) return "";
            const size_t record = (file.size() - header) / static_cast<size_t>(to - from);
            std::string own = slice == 0 ? file.substr(0, header) : "";
            own.append(file, header + record * static_cast<size_t>(first - from),
                       record * static_cast<size_t>(last - first));
            return own;
        }));
    }
    std::string scores;
    bool isWhole = true;
    for (auto& slice : slices) {
        const std::string own = slice.get();
        isWhole = isWhole && !own.empty();
        scores += own;
    }
    return isWhole ? scores : "";
}

std::optional<Decoder::Choice> Decoder::Choose(std::span<const int16_t> sound, const std::vector<Line>& lines,
                                               const std::vector<Line>& others, const std::vector<Edits>& edits,
                                               const std::set<std::string>& insertions, bool mayScale) {
    if (lines.empty()) return std::nullopt;
    SetGrammar(_decoder.get(), _words, lines);

    // The lines and the free phones, searched on the recording heard with its frequencies scaled by one factor.
    struct Heard {
        float warp = 1;
        std::optional<Cepstra> cepstra;
        std::string scores;
        std::vector<Segment> lineSegments;
        std::optional<int> best;
        std::vector<Segment> phoneSegments;
        /// None when no line fits.
        std::optional<size_t> line;
        int loss = 0;
        int frames = 1;
    };
    const auto decodeHeard = [&](const Heard& heard, ps_decoder_t* decoder, const char* search) {
        if (!heard.scores.empty()) return Replay(decoder, search, heard.scores);
        return heard.cepstra ? Decode(decoder, search, *heard.cepstra) : Decode(decoder, search, sound);
    };
    const auto hear = [&](const Warp* warp, bool isAgain = false) {
        Heard heard;
        if (warp) {
            heard.warp = warp->factor;
            heard.cepstra = CepstraOf(warp->frontEnd.get(), sound);
        }
        // Scoring the model's states for every frame takes most of a search's time: it is done once, in slices side by
        // side, and every search reads those scores. They are the same scores as a search that heard the cepstra
        // would give.
        const bool isShared = !_decodesSound;
        if (isShared && heard.cepstra) heard.scores = Score(*heard.cepstra);
        // A decoder that has heard a recording whole keeps buffers that no longer fit scores read in, so once scores
        // are missing, every search hears the cepstra, or the sound, itself. Should that happen when the recording is
        // heard again, the scores of the first hearing are searched on.
        _decodesSound = heard.scores.empty();
        if (isAgain && isShared && _decodesSound) return heard;
        // The phones are searched whether or not a line fits, which costs nothing while the lines are being fitted.
        auto phones = std::async(std::launch::async, [&] { return decodeHeard(heard, _phones.get(), PHONE_SEARCH); });
        heard.lineSegments = decodeHeard(heard, _decoder.get(), LINE_SEARCH);
        heard.best = PathScore(_decoder.get());
        heard.phoneSegments = phones.get();
        std::vector<std::string> words;
        for (const Segment& segment : heard.lineSegments) {
            if (segment.word.starts_with(OTHER_MARK)) return heard;
            heard.loss -= segment.score;
            if (!IsFiller(segment.word)) words.push_back(segment.word);
        }
        const auto line = std::ranges::find_if(lines, [&](const Line& candidate) { return Spells(words, candidate); });
        if (line == lines.end()) return heard;
        heard.line = static_cast<size_t>(line - lines.begin());
        for (const Segment& segment : heard.phoneSegments) {
            heard.loss += segment.score;
            if (segment.word != "SIL") heard.frames += segment.frames;
        }
        return heard;
    };
    const auto misfitOf = [](const Heard& heard) { return static_cast<float>(heard.loss) / heard.frames; };
    Heard heard = hear(_warps.empty() ? nullptr : &_warps.front());
    if (!heard.line) return std::nullopt;
    // A line that fits the sound less well than a plain answer does may be said by a voice whose formants sit
    // higher or lower than the model's: the recording is heard scaled by each factor too, and the factor under which
    // the best line fits clearly better is kept.
    if (const float unscaled = misfitOf(heard); mayScale && unscaled > MISFIT_TO_WARP) {
        for (const Warp& warp : _warps | std::views::drop(1)) {
            if (_decodesSound && !heard.scores.empty()) break;
            Heard scaled = hear(&warp, true);
            const float misfit = misfitOf(scaled);
            if (scaled.line && misfit < unscaled - LEAST_WARP_GAIN && misfit < misfitOf(heard) &&
                misfit <= MOST_MISFIT_SCALED)
                heard = std::move(scaled);
        }
    }
    const auto decode = [&](ps_decoder_t* decoder, const char* search = LINE_SEARCH) {
        return decodeHeard(heard, decoder, search);
    };
    const std::vector<Segment>& lineSegments = heard.lineSegments;
    const std::optional<int>& best = heard.best;
    const std::vector<Segment>& phoneSegments = heard.phoneSegments;
    const auto line = lines.begin() + static_cast<ptrdiff_t>(*heard.line);
    const int loss = heard.loss;
    const int frames = heard.frames;

    // The next best way through the grammar: another line, or none of them. A line that sounds the same ties.
    std::vector<Line> rivals = lines;
    rivals.erase(rivals.begin() + (line - lines.begin()));
    bool isChanged = false;
    const auto leadOver = [&](ps_decoder_t* decoder, std::set<std::string>& words, const std::vector<Line>& ways,
                              const Line* changed, std::span<const Swapped> swapped = {},
                              std::vector<Segment>* taken = nullptr) {
        const double beam = changed ? CHANGED_BEAM : WIDEST_BEAM;
        const auto search = [&](double wordEndBeam) {
            cmd_ln_set_float_r(ps_get_config(decoder), "-beam", beam);
            cmd_ln_set_float_r(ps_get_config(decoder), "-pbeam", beam);
            cmd_ln_set_float_r(ps_get_config(decoder), "-wbeam", wordEndBeam);
            // The search takes its beams when it is set.
            SetGrammar(decoder, words, ways, changed, swapped, frames);
            return decode(decoder);
        };
        auto segments = search(changed ? CHANGED_WORD_END_BEAM : beam);
        // Word ends kept too narrowly can lose every way to the end, which would read as no rival at all and leave the
        // line sure: then it keeps as many word ends as ways.
        if (changed && !PathScore(decoder)) segments = search(beam);
        if (changed) {
            isChanged = std::ranges::any_of(
                segments, [](const Segment& segment) { return segment.word.starts_with(CHANGED_MARK); });
        }
        const std::optional<int> score = PathScore(decoder);
        Rival rival = Against(lineSegments, segments, phoneSegments);
        if (best && score) rival.difference = static_cast<float>(*best - *score);
        if (taken) *taken = std::move(segments);
        return rival;
    };
    const auto leadOf = [&](const Rival& rival) { return rival.difference / static_cast<float>(frames); };
    const size_t chosen = line - lines.begin();
    const Edits noEdits;
    const auto swappedOf = [&](size_t index) {
        return Swapped{lines[index], index < edits.size() ? edits[index] : noEdits, insertions};
    };
    const auto hasSwaps = [&](const Swapped& swapped) { return !insertions.empty() || !swapped.edits.empty(); };
    // The searches below run side by side, each on a decoder of its own: the line with a word changed or put in,
    // which would hide a sentence that means otherwise; the others; the line with a word swapped; and the other
    // lines. The first and the third take longest.
    auto overChanged =
        std::async(std::launch::async, [&] { return leadOver(_changes.get(), _changeWords, {}, &*line); });
    auto overOthers = std::async(std::launch::async, [&] {
        return others.empty() ? Rival{} : leadOver(_others.get(), _otherWords, NearestTo(*line, others), nullptr);
    });
    // The line, and the next best line, each with a word swapped: a sentence that differs from the next best by a word
    // may be taken for this line, as "No, busco la estación." for "¿Dónde está la estación?" beside "Sí, busco la
    // estación.". The line's own are searched at once, beside the other lines; should those find a next best line
    // with words of its own to swap, both are searched together after all. Searches of parts do not always find the
    // lead that one search of all finds, with no beam at all as well, since the decoder scores a way a little
    // otherwise beside other ways: with the line's own in four parts by the place where each way leaves the line, 3
    // of 34 rivals scored lower (up to 0.49 a frame), and "Me duele la cabeza." led "Le duele la cabeza." by -3.9
    // rather than -4.2. The live models in a frame stay far below the decoder's cap of 30,000 (3,390 on average in this
    // search of three seconds of speech).
    const Swapped own = swappedOf(chosen);
    auto overOwnSwapped = std::async(std::launch::async, [&] {
        return hasSwaps(own) ? leadOver(_phones.get(), _phoneWords, {}, nullptr, std::span(&own, 1)) : Rival{};
    });
    std::vector<Segment> rivalSegments;
    const Rival overLines = leadOver(_decoder.get(), _words, rivals, nullptr, {}, &rivalSegments);
    std::vector<std::string> rivalWords;
    for (const Segment& segment : rivalSegments) {
        if (!IsFiller(segment.word)) rivalWords.push_back(segment.word);
    }
    std::optional<Rival> overBothSwapped;
    const auto next = std::ranges::find_if(lines, [&](const Line& candidate) { return Spells(rivalWords, candidate); });
    if (next != lines.end() && next != line) {
        if (const Swapped other = swappedOf(next - lines.begin()); hasSwaps(other)) {
            std::vector<Swapped> both;
            if (hasSwaps(own)) both.push_back(own);
            both.push_back(other);
            overBothSwapped = leadOver(_decoder.get(), _words, {}, nullptr, both);
        }
    }
    const Rival overOwn = overOwnSwapped.get();
    const Rival overSwapped = overBothSwapped.value_or(overOwn);
    const Rival overKnown = overOthers.get();
    const Rival overChangedWay = overChanged.get();
    return Choice{.line = chosen,
                  .misfit = static_cast<float>(loss) / frames,
                  .lead = leadOf(overLines),
                  .leadOverOthers = leadOf(overKnown),
                  .leadOverSwapped = leadOf(overSwapped),
                  .leadOverChanged = isChanged ? leadOf(overChangedWay) : std::numeric_limits<float>::infinity(),
                  .frames = frames,
                  .warp = heard.warp,
                  .overLines = overLines,
                  .overOthers = overKnown,
                  .overSwapped = overSwapped,
                  .overChanged = overChangedWay};
}

Decoder::Dictation Decoder::Dictate(std::span<const int16_t> sound) {
    double sureness = 0;
    int frames = 0;
    for (const Segment& segment : Decode(_decoder.get(), nullptr, sound)) {
        if (IsFiller(segment.word)) continue;
        sureness += segment.frames * segment.posterior;
        frames += segment.frames;
    }
    const char* text = ps_get_hyp(_decoder.get(), nullptr);
    return {text ? text : "", frames > 0 ? static_cast<float>(sureness / frames) : 0};
}

std::vector<std::string> Decoder::Phones(std::span<const int16_t> sound) {
    std::vector<std::string> phones;
    for (const Segment& segment : Decode(_phones.get(), PHONE_SEARCH, sound)) {
        const bool isPhone = std::ranges::find(PHONES, std::string_view(segment.word)) != std::end(PHONES);
        if (isPhone) phones.push_back(segment.word);
    }
    return phones;
}

void Decoder::SetGrammar(ps_decoder_t* decoder, std::set<std::string>& words, const std::vector<Line>& lines,
                         const Line* changed, std::span<const Swapped> swapped, int frames) {
    int stateCount = OTHER_STATE + 1;
    for (const Line& line : lines) stateCount += static_cast<int>(line.size()) - 1;
    if (changed) stateCount += 4 * static_cast<int>(changed->size()) - 1;
    for (const Swapped& each : swapped) stateCount += 2 * static_cast<int>(each.line.size());
    const float weight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
    const std::unique_ptr<fsg_model_t, decltype(&fsg_model_free)> grammar(
        fsg_model_init(LINE_SEARCH, ps_get_logmath(decoder), weight, stateCount), fsg_model_free);
    grammar->start_state = START_STATE;
    grammar->final_state = FINAL_STATE;

    // Sound that is none of the lines is better explained by the phones, once it pays for taking them.
    fsg_model_null_trans_add(grammar.get(), START_STATE, OTHER_STATE, 0);
    fsg_model_null_trans_add(grammar.get(), OTHER_STATE, FINAL_STATE, 0);
    for (const char* phone : PHONES) {
        const std::string word = OTHER_MARK + std::string(phone);
        if (words.insert(word).second) ps_add_word(decoder, word.c_str(), phone, false);
        fsg_model_trans_add(grammar.get(), OTHER_STATE, OTHER_STATE, -(OTHER_PHONE_COST << SCORE_SHIFT),
                            fsg_model_word_add(grammar.get(), word.c_str()));
    }

    // Each word of a word list, from one state to the next, at a cost in the search's scores.
    const auto addWords = [&](int from, int to, const std::set<std::string>& pronunciations, int cost = 0) {
        for (const std::string& pronunciation : pronunciations) {
            const std::string word = WordFor(pronunciation);
            if (words.insert(word).second) ps_add_word(decoder, word.c_str(), pronunciation.c_str(), false);
            fsg_model_trans_add(grammar.get(), from, to, -(cost << SCORE_SHIFT),
                                fsg_model_word_add(grammar.get(), word.c_str()));
        }
    };

    int lastState = OTHER_STATE;
    if (changed) {
        // The line with at least one word changed, or put in: its words lead from one state to the next, as long as
        // none has changed, and from one changed state to the next once one has. A changed word is a loop of phones,
        // which leads on to the next word (one put in) or past it (one changed). Each loop's phones leave from one
        // state of their own, which the states before it and the loop itself lead to: the search then follows each
        // phone once there, rather than once for each way into the loop, and the ways through are the same.
        const int count = static_cast<int>(changed->size());
        std::vector<int> clean = {START_STATE};
        std::vector<int> dirty;
        for (int index = 1; index < count; ++index) clean.push_back(++lastState);
        for (int index = 0; index < count; ++index) dirty.push_back(++lastState);
        dirty.push_back(FINAL_STATE);
        // `to` holds the state before the word, through which the loop leads back to its phones.
        const auto addLoop = [&](int loop, std::initializer_list<int> from, std::initializer_list<int> to) {
            const int entry = ++lastState;
            for (const int state : from) fsg_model_null_trans_add(grammar.get(), state, entry, 0);
            for (const char* phone : PHONES) {
                const std::string word = CHANGED_MARK + std::string(phone);
                if (words.insert(word).second) ps_add_word(decoder, word.c_str(), phone, false);
                fsg_model_trans_add(grammar.get(), entry, loop, -(CHANGED_PHONE_COST << SCORE_SHIFT),
                                    fsg_model_word_add(grammar.get(), word.c_str()));
            }
            for (const int state : to) fsg_model_null_trans_add(grammar.get(), loop, state, 0);
        };
        for (int index = 0; index < count; ++index) {
            const auto& pronunciations = (*changed)[index];
            if (index + 1 < count) addWords(clean[index], clean[index + 1], pronunciations);
            addWords(dirty[index], dirty[index + 1], pronunciations);
            // A word of one phone, such as "a", may have phones put in before it but is not changed itself: free
            // phones fit a short vowel about as well as any other, which cast doubt on plain answers.
            const bool isOnePhone = std::ranges::none_of(
                pronunciations, [](const std::string& pronunciation) { return Strings::Contains(pronunciation, " "); });
            if (isOnePhone) {
                addLoop(++lastState, {clean[index], dirty[index]}, {dirty[index]});
            } else {
                addLoop(++lastState, {clean[index], dirty[index]}, {dirty[index], dirty[index + 1]});
            }
        }
    }
    for (const Swapped& each : swapped) {
        // As long as nothing has been said otherwise, the line's words lead from one state to the next; an edit leads
        // on to the states where one has been, from which the line's words lead on to the end.
        const int count = static_cast<int>(each.line.size());
        std::vector<int> clean = {START_STATE};
        std::vector<int> dirty;
        for (int index = 0; index < count; ++index) clean.push_back(++lastState);
        for (int index = 0; index < count; ++index) dirty.push_back(++lastState);
        dirty.push_back(FINAL_STATE);
        for (int index = 0; index <= count; ++index) {
            addWords(clean[index], dirty[index], each.insertions);
            if (index == count) break;
            const auto& pronunciations = each.line[index];
            addWords(clean[index], clean[index + 1], pronunciations);
            addWords(dirty[index], dirty[index + 1], pronunciations);
        }
        for (const Edit& edit : each.edits) {
            // The line's own way costs nothing, so that a rival's lead over it, for each frame, counts the edit's cost.
            const int cost = static_cast<int>(std::lround(std::max(0.0f, edit.cost) * static_cast<float>(frames)));
            for (const std::string& way : edit.ways) {
                if (way.empty()) {
                    fsg_model_null_trans_add(grammar.get(), clean[edit.first], dirty[edit.last],
                                             -(cost << SCORE_SHIFT));
                } else {
                    addWords(clean[edit.first], dirty[edit.last], {way}, cost);
                }
            }
        }
    }
    for (const Line& line : lines) {
        int from = START_STATE;
        for (const auto& pronunciations : line) {
            const int to = &pronunciations == &line.back() ? FINAL_STATE : ++lastState;
            addWords(from, to, pronunciations);
            from = to;
        }
    }
    glist_free(fsg_model_null_trans_closure(grammar.get(), nullptr));
    ps_unset_search(decoder, LINE_SEARCH);
    if (ps_set_fsg(decoder, LINE_SEARCH, grammar.get()) < 0) throw std::runtime_error("Cannot set the grammar");
}

std::vector<Decoder::Segment> Decoder::Decode(ps_decoder_t* decoder, const char* search,
                                              std::span<const int16_t> sound) {
    // A new stream forgets the noise of the last recording.
    if ((search && ps_set_search(decoder, search) < 0) || ps_start_stream(decoder) < 0 || ps_start_utt(decoder) < 0) {
        throw std::runtime_error("Cannot start recognition");
    }
    // All of the recording at once, so that the model's cepstral mean is taken over this recording alone. Fed in
    // pieces, the decoder would start each recording from the mean of those before it.
    ps_process_raw(decoder, sound.data(), sound.size(), false, true);
    ps_end_utt(decoder);
    return Segments(decoder);
}

std::vector<Decoder::Segment> Decoder::Decode(ps_decoder_t* decoder, const char* search, Cepstra cepstra) {
    if ((search && ps_set_search(decoder, search) < 0) || ps_start_stream(decoder) < 0 || ps_start_utt(decoder) < 0) {
        throw std::runtime_error("Cannot start recognition");
    }
    // Whole, as the sound is heard, so that the decoder takes away the mean of these cepstra alone.
    std::vector<mfcc_t*> rows = cepstra.Rows();
    ps_process_cep(decoder, rows.data(), cepstra.frames, false, true);
    ps_end_utt(decoder);
    return Segments(decoder);
}

std::vector<Decoder::Segment> Decoder::Replay(ps_decoder_t* decoder, const char* search, const std::string& scores) {
    if (ps_set_search(decoder, search) < 0 || ps_start_stream(decoder) < 0) {
        throw std::runtime_error("Cannot start recognition");
    }
    const std::unique_ptr<FILE, decltype(&fclose)> file(fmemopen(const_cast<char*>(scores.data()), scores.size(), "rb"),
                                                        fclose);
    if (!file || ps_decode_senscr(decoder, file.get()) < 0) throw std::runtime_error("Cannot read the scores");
    return Segments(decoder);
}

Decoder::Rival Decoder::Against(const std::vector<Segment>& line, const std::vector<Segment>& rival,
                                const std::vector<Segment>& phones) {
    const auto wordsOf = [](const std::vector<Segment>& segments) {
        std::vector<const Segment*> words;
        for (const Segment& segment : segments) {
            if (!IsFiller(segment.word)) words.push_back(&segment);
        }
        return words;
    };
    const auto ours = wordsOf(line);
    const auto theirs = wordsOf(rival);
    // The longest run of words that both say in order; the rest differ.
    std::vector<std::vector<int>> common(ours.size() + 1, std::vector<int>(theirs.size() + 1));
    for (size_t first = ours.size(); first-- > 0;) {
        for (size_t second = theirs.size(); second-- > 0;) {
            common[first][second] = ours[first]->word == theirs[second]->word
                                        ? common[first + 1][second + 1] + 1
                                        : std::max(common[first + 1][second], common[first][second + 1]);
        }
    }
    Rival result;
    std::vector<std::pair<int, int>> spans;
    // The free phones' score over some frames, each phone's shared out over its own frames.
    const auto freeScore = [&](int from, int to) {
        double score = 0;
        for (const Segment& phone : phones) {
            const int overlap = std::min(to, phone.first + phone.frames) - std::max(from, phone.first);
            if (overlap > 0) score += static_cast<double>(phone.score) * overlap / phone.frames;
        }
        return score;
    };
    double lineLoss = 0;
    double rivalLoss = 0;
    const auto differs = [&](const Segment& segment, int& frames, double& loss) {
        frames += segment.frames;
        spans.emplace_back(segment.first, segment.first + segment.frames);
        loss += freeScore(segment.first, segment.first + segment.frames) - segment.score;
    };
    // The phones of the run of words in which the two last differed, on each way.
    std::vector<std::string_view> linePhones;
    std::vector<std::string_view> rivalPhones;
    bool hasRun = false;
    bool isReduced = true;
    const auto endRun = [&] {
        if (linePhones.empty() && rivalPhones.empty()) return;
        hasRun = true;
        isReduced = isReduced && Pronunciation::IsReducedForm(linePhones, rivalPhones);
        linePhones.clear();
        rivalPhones.clear();
    };
    size_t first = 0;
    size_t second = 0;
    while (first < ours.size() || second < theirs.size()) {
        if (first < ours.size() && second < theirs.size() && ours[first]->word == theirs[second]->word) {
            endRun();
            ++first;
            ++second;
        } else if (second == theirs.size() ||
                   (first < ours.size() && common[first + 1][second] >= common[first][second + 1])) {
            AppendPhones(ours[first]->word, linePhones);
            differs(*ours[first++], result.lineFrames, lineLoss);
        } else {
            AppendPhones(theirs[second]->word, rivalPhones);
            differs(*theirs[second++], result.rivalFrames, rivalLoss);
        }
    }
    endRun();
    result.isReduced = hasRun && isReduced;
    for (const Segment* segment : theirs) result.words.push_back(segment->word);
    if (result.lineFrames > 0) result.lineMisfit = static_cast<float>(lineLoss / result.lineFrames);
    if (result.rivalFrames > 0) result.rivalMisfit = static_cast<float>(rivalLoss / result.rivalFrames);
    // Frames that either way's differing words take, each once.
    std::ranges::sort(spans);
    int end = 0;
    for (const auto& [from, to] : spans) {
        result.frames += std::max(0, to - std::max(from, end));
        end = std::max(end, to);
    }
    return result;
}

std::vector<Decoder::Segment> Decoder::Segments(ps_decoder_t* decoder) {
    std::vector<Segment> segments;
    for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment)) {
        int first = 0;
        int last = 0;
        int32 acousticScore = 0;
        int32 languageScore = 0;
        int32 backoff = 0;
        ps_seg_frames(segment, &first, &last);
        const int32 posterior = ps_seg_prob(segment, &acousticScore, &languageScore, &backoff);
        segments.push_back({ps_seg_word(segment), first, last - first + 1, acousticScore,
                            logmath_exp(ps_get_logmath(decoder), posterior)});
    }
    return segments;
}

}  // namespace Velquor::Server

namespace Velquor::Server {

namespace {

constexpr std::string_view SCORES_FOLDER = "velquor-scores-";

/// A server that was ended by a signal left its folder behind: those of processes that are gone are removed.
void RemoveFoldersOfEndedProcesses(const std::filesystem::path& temporary) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(SCORES_FOLDER)) continue;
        const std::string rest = name.substr(SCORES_FOLDER.size());
        const auto process = Strings::ParseInt(rest.substr(0, rest.find('-')));
        struct stat status{};
        if (!process || *process <= 0 || lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_uid != geteuid()) {
            continue;
        }
        if (kill(*process, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), error);
    }
}

}  // namespace

Decoder::Scores::Scores(bool isWanted) {
    if (!isWanted) return;
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return;
    RemoveFoldersOfEndedProcesses(temporary);
    std::string pattern = (temporary / fmt::format("{}{}-XXXXXX", SCORES_FOLDER, getpid())).string();
    if (mkdtemp(pattern.data())) _path = pattern;
}

Decoder::Scores::~Scores() {
    std::error_code error;
    if (!_path.empty()) std::filesystem::remove_all(_path, error);
}

std::string Decoder::Scores::Take() {
    std::string scores;
    std::error_code error;
    if (_path.empty()) return scores;
    for (const auto& entry : std::filesystem::directory_iterator(_path, error)) {
        // Read whole: a few megabytes, which take long to read a character at a time.
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(entry.path(), sizeError);
        if (sizeError) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        scores.resize(size);
        if (!file.read(scores.data(), static_cast<std::streamsize>(size))) scores.clear();
    }
    Clear();
    return scores;
}

void Decoder::Scores::Clear() {
    std::error_code error;
    if (_path.empty()) return;
    for (const auto& entry : std::filesystem::directory_iterator(_path, error)) std::filesystem::remove(entry, error);
}

}  // namespace Velquor::Server
