/*
 * Feeds Ogg Opus files to OpusStreamDecoder in pieces of several sizes and compares the samples
 * with a reference decoder or with an undamaged decode. Pages splits a file into owned pages, a
 * test edits them and renews their checksums, and Join makes a file of them again; this is how
 * lost pages, odd granules, foreign streams and broken heads are made. In these files page 0 holds
 * the head, page 1 comes before the audio, and the audio starts at page 2, which the indexes below
 * rely on.
 */
#include "speech/audio/OpusStreamDecoder.h"

#include <ogg/ogg.h>

#include <cmath>
#include <functional>
#include <ranges>

#include "support/EngineTest.h"
#include "support/OpusTools.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;
using Bytes = std::vector<uint8_t>;

class OpusStreamDecoderTest : public EngineTest {};

// Joins what each Decode call returns. There is no closing call, so the decoder has to hand out
// the last samples as soon as the last bytes arrive. The piece size must not be 0, or the loop
// would not advance.
std::vector<float> DecodeInPieces(std::span<const uint8_t> bytes, size_t pieceSize, int sampleRate = 48000) {
    OpusStreamDecoder decoder(sampleRate);
    std::vector<float> samples;
    for (size_t start = 0; start < bytes.size(); start += pieceSize) {
        const auto piece = decoder.Decode(bytes.subspan(start, std::min(pieceSize, bytes.size() - start)));
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    return samples;
}

/// Decodes whole, 4096 bytes and 1 byte at a time, and fails unless all three give the same.
std::vector<float> DecodeAnyhow(std::span<const uint8_t> bytes) {
    // Three separate decoders run here, so a test that counts log messages must expect each
    // message three times for one call.
    std::vector<float> whole = DecodeInPieces(bytes, std::max<size_t>(bytes.size(), 1));
    EXPECT_TRUE(DecodeInPieces(bytes, 4096) == whole) << "in pieces of 4096 bytes";
    EXPECT_TRUE(DecodeInPieces(bytes, 1) == whole) << "byte by byte";
    return whole;
}

// An empty start matches anything, so a decode that gave nothing passes when it is the second
// argument.
bool StartsWith(std::span<const float> samples, std::span<const float> start) {
    return samples.size() >= start.size() && std::ranges::equal(samples.first(start.size()), start);
}

// Owns copies of one page's bytes. Writing to header or body directly leaves the old checksum in
// place, which makes the page count as damaged until Seal is called.
struct Page {
    Bytes header;
    Bytes body;

    int64_t Granule() const {
        ogg_page raw = Raw();
        return ogg_page_granulepos(&raw);
    }
    uint32_t Serial() const {
        ogg_page raw = Raw();
        return static_cast<uint32_t>(ogg_page_serialno(&raw));
    }
    /// Writes the field and gives the page its new checksum.
    void Set(size_t offset, uint64_t value, size_t size) {
        // Writes the low byte first: a value of 0x0102 in 4 bytes becomes 02 01 00 00. A negative
        // granule keeps its bit pattern through the unsigned conversion.
        for (size_t index = 0; index < size; ++index) header[offset + index] = static_cast<uint8_t>(value >> 8 * index);
        Seal();
    }
    void SetGranule(int64_t granule) { Set(6, granule, 8); }
    void SetSerial(uint32_t serial) { Set(14, serial, 4); }
    void Seal() {
        ogg_page raw = Raw();
        ogg_page_checksum_set(&raw);
    }
    // Points into this page's vectors, so the result holds only until they are resized. The casts
    // are needed because ogg_page has no const form; the checksum call in Seal does write through
    // the header pointer.
    ogg_page Raw() const {
        return {const_cast<uint8_t*>(header.data()), std::ssize(header), const_cast<uint8_t*>(body.data()),
                std::ssize(body)};
    }
};

std::vector<Page> Pages(std::span<const uint8_t> file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file)));
    ogg_sync_wrote(&sync, std::ssize(file));
    std::vector<Page> pages;
    // The page points into the sync state's buffer, so its bytes are copied before the next call
    // and before the clear. Any result other than 1 ends the loop, so bytes that are not a page
    // would cut the list short.
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        pages.push_back({{page.header, page.header + page.header_len}, {page.body, page.body + page.body_len}});
    }
    ogg_sync_clear(&sync);
    return pages;
}

Bytes Join(std::span<const Page> pages) {
    Bytes bytes;
    for (const Page& page : pages) {
        bytes.insert(bytes.end(), page.header.begin(), page.header.end());
        bytes.insert(bytes.end(), page.body.begin(), page.body.end());
    }
    return bytes;
}

/// A page of one stream, which begins it when it is the first.
Page MakePage(uint32_t serial, uint32_t sequence, const Bytes& segmentLengths, uint8_t type = 0, Bytes body = {}) {
    Page page{.header{'O', 'g', 'g', 'S', 0, type}};
    // Fills the rest of the fixed header with zeros, so the granule is 0 and the segment table
    // begins at byte 27.
    page.header.resize(27);
    page.header[26] = segmentLengths.size();
    page.header.insert(page.header.end(), segmentLengths.begin(), segmentLengths.end());
    // The body is as long as all segments together, filled with 7. A given body overwrites its
    // start and must not be longer than that sum.
    for (const uint8_t length : segmentLengths) page.body.insert(page.body.end(), length, 7);
    std::ranges::copy(body, page.body.begin());
    // Each Set also renews the checksum, so both have to come after the body is complete.
    page.Set(14, serial, 4);
    page.Set(18, sequence, 4);
    return page;
}

// Bytes 10 and 11 are the pre-skip, low byte first: 0x38 + 1 * 256 = 312, the number that the
// packet test at the end expects.
const Bytes HEAD{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1, 0x38, 1, 0x80, 0xbb, 0, 0, 0, 0, 0};

TEST_F(OpusStreamDecoderTest, GivesWhatTheReferenceDecoderGivesHoweverTheBytesAreCut) {
    const struct {
        double seconds;
        int sampleRate;
        int channels;
        const char* options;
        /// In 1/256 dB, written into the head.
        int16_t outputGain = 0;
    } files[] = {
        {2.3457, 48000, 1, ""},
        {1.1, 44100, 2, "--bitrate 256 --framesize 60"},
        {0.7, 16000, 1, "--framesize 2.5 --max-delay 0"},
        {0.9, 24000, 1, "--bitrate 12 --framesize 40"},
        {0.8, 8000, 2, "--bitrate 20 --framesize 10"},
        {0.6, 48000, 1, "--bitrate 96 --framesize 5"},
        {1.2, 48000, 1, "--bitrate 32 --framesize 20 --max-delay 100", -6 * 256},
        {0.5, 32000, 2, "--framesize 20", 3 * 256},
        {0.003, 48000, 1, ""},
    };
    for (const auto& [seconds, sampleRate, channels, options, outputGain] : files) {
        // The two sides of a stereo file differ, so that folding them is seen.
        const auto encode = [&] {
            const std::vector<float> tone = Sine(330, seconds, 0.5f, sampleRate);
            return channels == 1 ? OpusTools::Encode(tone, sampleRate, 1, options)
                                 : OpusTools::Encode(tone, Sine(700, seconds, 0.3f, sampleRate), sampleRate, options);
        };
        Bytes file = encode();
        if (outputGain != 0) {
            // The gain goes into bytes 16 and 17 of the head, low byte first: -6 * 256 is 0xFA00,
            // written as 00 FA. Without the new checksum the head page would be dropped and the
            // file would give no audio.
            std::vector<Page> pages = Pages(file);
            pages[0].body[16] = static_cast<uint8_t>(outputGain);
            pages[0].body[17] = static_cast<uint8_t>(outputGain >> 8);
            pages[0].Seal();
            file = Join(pages);
        }
        const std::vector<float> reference = OpusTools::Decode(file);
        const std::vector<float> samples = DecodeAnyhow(file);
        ASSERT_EQ(samples.size(), reference.size()) << options;
        // One channel must match the reference bit for bit. Two channels are folded into one,
        // where rounding may differ slightly.
        if (channels == 1) {
            EXPECT_TRUE(samples == reference) << options;
        } else {
            EXPECT_LT(MaxDifference(samples, reference), 1e-3f) << options;
        }
        if (outputGain != 0) {
            // Encoding again gives the same sound without the gain. Dividing by 256 gives
            // decibels, so -6 * 256 scales the peak by about 0.5 and 3 * 256 by about 1.41.
            const float expected =
                Peak(OpusStreamDecoder(48000).Decode(encode())) * std::pow(10.0f, outputGain / 256.0f / 20);
            EXPECT_NEAR(Peak(samples), expected, 0.02f) << "the output gain is applied";
        }
    }
}

TEST_F(OpusStreamDecoderTest, TrimsBothEndsAtItsOwnRate) {
    const Bytes file = OpusTools::Encode(Sine(200, 1), 48000);
    // Opus cannot decode at 44100 or 0, so 48000 is used instead; callers must ask SampleRate for
    // the real rate. One second of sound gives exactly that many samples, for example 8000 at 8000
    // Hz.
    for (const auto [asked, used] : {std::pair(8000, 8000), {24000, 24000}, {44100, 48000}, {0, 48000}}) {
        EXPECT_EQ(OpusStreamDecoder(asked).SampleRate(), used);
        const std::vector<float> samples = DecodeInPieces(file, 500, asked);
        EXPECT_EQ(samples.size(), used);
        EXPECT_LT(MaxDifference(Slice(samples, 0.1, 0.9, used), Slice(Sine(200, 1, 0.5f, used), 0.1, 0.9, used)), 0.1f);
    }
}

TEST_F(OpusStreamDecoderTest, KeepsTheTimeOfWhatWasLostAndStaysWithinFullScale) {
    const Bytes file = OpusTools::Encode(Sine(330, 2.5), 48000, 1, "--max-delay 100");
    const std::vector<Page> pages = Pages(file);
    const std::vector<float> whole = DecodeAnyhow(file);
    ASSERT_EQ(whole.size(), 120000);
    // The short maximum delay makes many small pages, so that losing one costs little audio and
    // there are enough in the middle to lose.
    ASSERT_GT(pages.size(), 20);

    // Every page damaged in turn: its audio is made up, and the rest keeps its time. Without the first page of audio,
    // the stream starts where the next page says.
    for (size_t index = 0; index < pages.size(); ++index) {
        for (const bool wrongChecksum : {false, true}) {
            std::vector<Page> damaged = pages;
            if (wrongChecksum) {
                damaged[index].header[22] ^= 1;
            } else {
                damaged[index].body[damaged[index].body.size() / 2] ^= 0x10;
            }
            const std::vector<float> samples = DecodeAnyhow(Join(damaged));
            EXPECT_LE(Peak(samples), 1) << "page " << index;
            const auto before = DecodeInPieces(Join(std::span(pages).first(index)), 1000);
            if (index == 0) {
                EXPECT_TRUE(samples.empty());
            } else if (index == 2) {
                // The stream now starts where page 2 would have ended, and the pre-skip is still
                // taken off after that. If page 2 ended at granule 4800, 120000 - 4800 = 115200
                // samples would be left.
                EXPECT_EQ(samples.size(), whole.size() - pages[2].Granule()) << "starts with the next page";
            } else if (index == pages.size() - 1) {
                // The end granule is lost with the last page, so nothing tells how much to make
                // up. What does come must still match the undamaged sound.
                EXPECT_TRUE(StartsWith(whole, samples) && samples.size() >= before.size()) << "the last page";
            } else {
                EXPECT_EQ(samples.size(), whole.size()) << "page " << index;
                EXPECT_TRUE(StartsWith(samples, before)) << "page " << index;
            }
        }
    }
    // Two kinds of damage, each page once, three decodes each. The decode for "before" sees whole
    // pages and adds nothing to the count.
    EXPECT_EQ(CountInLog("fails its checksum"), 2 * pages.size() * 3);
    EXPECT_EQ(CountInLog("holds no Opus stream"), 2 * 3);

    // A packet that does not decode takes the time of the one before.
    std::vector<Page> broken = pages;
    broken[5].body[0] = 0x03;
    broken[5].body[1] = 0x00;
    // With a valid checksum the page is accepted, so the broken packet reaches the Opus decoder
    // itself.
    broken[5].Seal();
    const std::vector<float> samples = DecodeAnyhow(Join(broken));
    EXPECT_EQ(samples.size(), whole.size());
    EXPECT_LE(Peak(samples), 1);
    EXPECT_TRUE(StartsWith(samples, DecodeInPieces(Join(std::span(pages).first(5)), 1000)));
    EXPECT_GT(CountInLog("Opus decode error"), 0);

    // Bytes changed before the checksums were made decode to noise, and a head may ask for any gain.
    std::vector<Page> noisy = pages;
    // The head and the page after it stay whole, and byte 0 of each body is left alone.
    for (Page& page : noisy | std::views::drop(2)) {
        for (size_t index = 1; index < page.body.size(); index += 3) page.body[index] ^= 0x5a;
        page.Seal();
    }
    std::vector<Page> loud = pages;
    // This is 0x7fff, the largest positive gain: 32767 / 256 is about 128 dB. Cutting at full
    // scale then makes the peak exactly 1.
    loud[0].body[16] = 0xff;
    loud[0].body[17] = 0x7f;
    loud[0].Seal();
    EXPECT_LE(Peak(DecodeAnyhow(Join(noisy))), 1);
    const std::vector<float> loudSamples = DecodeAnyhow(Join(loud));
    EXPECT_EQ(loudSamples.size(), whole.size());
    EXPECT_EQ(Peak(loudSamples), 1);

    // After a lost page, a granule may claim far more than the page could have held: at most 255 packets of 120 ms
    // each are made up, and one more for a packet that began on it.
    std::vector<Page> forged = pages;
    forged.erase(forged.begin() + 5);
    // After the erase, index 5 is the page that was number 6. Its granule now claims 500 seconds
    // more than it should.
    forged[5].SetGranule(forged[5].Granule() + int64_t{500} * 48000);
    const std::vector<float> stretched = DecodeAnyhow(Join(forged));
    EXPECT_TRUE(StartsWith(stretched, DecodeInPieces(Join(std::span(pages).first(5)), 1000)));
    EXPECT_GT(stretched.size(), whole.size());
    // 5760 samples are 120 ms at 48000 Hz, so the limit adds 256 * 5760 = 1474560 samples, about
    // 31 seconds, however much more the granule claims.
    EXPECT_LE(stretched.size(), whole.size() + 256 * 5760);

    // Ten bytes do not even complete the first page header, so nothing comes out; cutting ten from
    // the end leaves the last page unfinished.
    for (const size_t length : {size_t{10}, size_t{100}, file.size() / 3, file.size() - 10}) {
        EXPECT_TRUE(StartsWith(whole, DecodeAnyhow(std::span(file).first(length)))) << "cut at " << length;
    }
}

TEST_F(OpusStreamDecoderTest, ReadsOnlyTheOpusStreamThatBeganTheFile) {
    const Bytes file = OpusTools::Encode(Sine(330, 1.5), 48000, 1, "--max-delay 100");
    const std::vector<Page> pages = Pages(file);
    const std::vector<float> whole = DecodeAnyhow(file);
    const uint32_t serial = pages[0].Serial();

    std::vector<Page> other = Pages(OpusTools::Encode(Sine(500, 1.5), 48000, 2, "--max-delay 100"));
    for (Page& page : other) page.SetSerial(serial + 1);
    const Page skeleton = MakePage(serial + 2, 0, {8}, 2, {'f', 'i', 's', 'h', 'e', 'a', 'd', 0});
    const Page skeletonEnd = MakePage(serial + 2, 1, {0}, 4);

    const std::vector<std::pair<const char*, std::function<Bytes()>>> alike = {
        {"after a skeleton stream",
         [&] {
             std::vector<Page> mixed{skeleton};
             std::ranges::copy(pages, std::back_inserter(mixed));
             mixed.insert(mixed.begin() + 5, skeletonEnd);
             return Join(mixed);
         }},
        {"with another Opus stream between its pages",
         [&] {
             std::vector<Page> mixed;
             for (size_t index = 0; index < std::max(pages.size(), other.size()); ++index) {
                 if (index < pages.size()) mixed.push_back(pages[index]);
                 if (index < other.size()) mixed.push_back(other[index]);
             }
             return Join(mixed);
         }},
        {"with garbage between pages",
         [&] {
             Bytes bytes;
             for (const Page& page : pages) {
                 // The garbage holds beginnings of the page mark OggS, so a reader that stops at a
                 // partial match would lose the page that follows.
                 for (const uint8_t byte : Bytes{'O', 'g', 'g', 0, 'O', 'g', 1, 2, 3}) bytes.push_back(byte);
                 const Bytes one = Join(std::span(&page, 1));
                 bytes.insert(bytes.end(), one.begin(), one.end());
             }
             return bytes;
         }},
        {"with a stream after its end",
         [&] {
             Bytes bytes = file;
             const Bytes more = Join(other);
             bytes.insert(bytes.end(), more.begin(), more.end());
             return bytes;
         }},
        {"with granules that start at an offset",
         [&] {
             std::vector<Page> shifted = pages;
             // Only the audio pages move. Time has to be counted from where the first of them
             // starts, not from granule 0.
             for (Page& page : shifted | std::views::drop(2)) page.SetGranule(page.Granule() + 123456789);
             return Join(shifted);
         }},
    };
    for (const auto& [name, make] : alike) EXPECT_TRUE(DecodeAnyhow(make()) == whole) << name;

    // A head page marked as continuing a packet from before loses its head to the page reader. Audio cannot play
    // before a head tells how much of it to skip, even when a head comes later, or it would depend on how the bytes
    // are cut.
    std::vector<Page> headless = pages;
    headless[0].header[5] |= 1;
    headless[0].Seal();
    // It goes in after two pages of audio. Those are not played, so the result is shorter than the
    // whole but not empty.
    headless.insert(headless.begin() + 4, MakePage(serial, 4, {19}, 0, HEAD));
    const std::vector<float> late = DecodeAnyhow(Join(headless));
    EXPECT_FALSE(late.empty());
    EXPECT_LT(late.size(), whole.size());

    std::vector<Page> vorbis = pages;
    vorbis[0].body = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    // The single segment length must become the new body's 12 bytes, or the page would no longer
    // fit its own table. Set also renews the checksum that the new body needs.
    vorbis[0].Set(27, vorbis[0].body.size(), 1);
    EXPECT_TRUE(DecodeInPieces(Join(vorbis), 1000).empty());
    EXPECT_EQ(CountInLog("holds no Opus stream"), 1);
    EXPECT_TRUE(DecodeInPieces(OpusTools::Encode(Sine(330, 0.2), 48000, 6), 100).empty());
}

TEST_F(OpusStreamDecoderTest, KeepsWithinFullScaleWhateverTheHeadAndGranulesSay) {
    const Bytes file = OpusTools::Encode(Sine(330, 2), 48000);
    const std::vector<Page> pages = Pages(file);
    const std::vector<float> whole = DecodeAnyhow(file);
    const int preSkip = pages[0].body[10] | pages[0].body[11] << 8;

    std::vector<Page> skipsMuch = pages;
    skipsMuch[0].body[10] = skipsMuch[0].body[11] = 0xff;
    skipsMuch[0].Seal();
    // The head now asks to skip 65535 samples in place of preSkip, so the output lacks that
    // difference at its start. Two seconds are 96000 samples, so some remain.
    const auto skipped = std::span(whole).subspan(0xffff - preSkip);
    EXPECT_TRUE(DecodeAnyhow(Join(skipsMuch)) == std::vector(skipped.begin(), skipped.end()));

    for (const int64_t endGranule : {int64_t{100}, int64_t{-5}, int64_t{1} << 62}) {
        std::vector<Page> ends = pages;
        ends.back().SetGranule(endGranule);
        const std::vector<float> samples = DecodeAnyhow(Join(ends));
        // An end granule that cannot be true must not trim anything: the whole sound comes out,
        // perhaps with more after it.
        EXPECT_TRUE(StartsWith(samples, whole)) << endGranule;
        EXPECT_LE(Peak(samples), 1) << endGranule;
    }
    EXPECT_EQ(CountInLog("Computed negative expected total samples"), 3);

    // What came before the last page may have been played already, whichever way the bytes arrive.
    std::vector<Page> endsEarly = pages;
    // Granule 20000 lies in the first half second of a two-second file, before the last page
    // begins. That page is trimmed away entirely, but no sample of the earlier pages is taken
    // back.
    endsEarly.back().SetGranule(20000);
    EXPECT_TRUE(DecodeAnyhow(Join(endsEarly)) == DecodeInPieces(Join(std::span(pages).first(pages.size() - 1)), 1000));

    std::vector<Page> starts = pages;
    starts[2].SetGranule(int64_t{1} << 62);
    EXPECT_TRUE(StartsWith(DecodeAnyhow(Join(starts)), whole));
}

TEST_F(OpusStreamDecoderTest, JoinsAPacketThatSpansPages) {
    OggOpusPacketExtractor extractor;
    // A segment of 255 bytes means that the packet goes on. The second page starts one with 255
    // bytes and the third ends it with 45, giving 300; there 255 followed by 0 ends a packet of
    // exactly 255.
    for (const Page& page :
         {MakePage(9, 0, {19}, 2, HEAD), MakePage(9, 1, {0, 255}), MakePage(9, 2, {45, 255, 0}, 1)}) {
        extractor.AddData(Join(std::span(&page, 1)));
        // Only the second page has this body size. The unfinished packet must wait, and the empty
        // packet before it is not handed out either.
        if (page.body.size() == 255) EXPECT_FALSE(extractor.TryDequeuePacket());
    }
    EXPECT_EQ(extractor.PreSkipSamples(), 312);
    EXPECT_EQ(extractor.TryDequeuePacket()->bytes, Bytes(300, 7));
    EXPECT_EQ(extractor.TryDequeuePacket()->bytes, Bytes(255, 7));
    EXPECT_FALSE(extractor.TryDequeuePacket());
    EXPECT_EQ(CountInLog("Packet continues into the next page"), 1);

    OggOpusPacketExtractor afterGarbage;
    Bytes bytes{1, 2, 3};
    const Page head = MakePage(9, 0, {19}, 2, HEAD);
    std::ranges::copy(Join(std::span(&head, 1)), std::back_inserter(bytes));
    afterGarbage.AddData(bytes);
    // One message for each of the three bytes skipped before the page mark.
    EXPECT_EQ(CountInLog("Invalid Ogg page magic"), 3);
    EXPECT_EQ(afterGarbage.PreSkipSamples(), 312);
}

}  // namespace
}  // namespace Velquor
