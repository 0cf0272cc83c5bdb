#include "speech/audio/OpusStreamDecoder.h"

#include "support/EngineTest.h"
#include "support/OpusTools.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;
using Bytes = std::vector<uint8_t>;

class OpusStreamDecoderTest : public EngineTest {};

std::vector<float> DecodeInPieces(std::span<const uint8_t> bytes, size_t pieceSize, int sampleRate = 48000) {
    OpusStreamDecoder decoder(sampleRate);
    std::vector<float> samples;
    for (size_t start = 0; start < bytes.size(); start += pieceSize) {
        const auto piece = decoder.Decode(bytes.subspan(start, std::min(pieceSize, bytes.size() - start)));
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    return samples;
}

Bytes Page(const Bytes& segmentLengths) {
    Bytes page{'O', 'g', 'g', 'S'};
    page.resize(26);
    page.push_back(segmentLengths.size());
    page.insert(page.end(), segmentLengths.begin(), segmentLengths.end());
    for (const uint8_t length : segmentLengths) page.insert(page.end(), length, 7);
    return page;
}

TEST_F(OpusStreamDecoderTest, GivesWhatTheReferenceDecoderGivesHoweverTheBytesAreCut) {
    const struct {
        double seconds;
        int sampleRate;
        int channels;
        const char* options;
    } files[] = {
        {2.3457, 48000, 1, ""},
        {1.1, 44100, 2, "--bitrate 256 --framesize 60"},
        {0.7, 16000, 1, "--framesize 2.5 --max-delay 0"},
        {0.003, 48000, 1, ""},
    };
    for (const auto& [seconds, sampleRate, channels, options] : files) {
        const Bytes file = OpusTools::Encode(Sine(330, seconds, 0.5f, sampleRate), sampleRate, channels, options);
        const std::vector<float> reference = OpusTools::Decode(file);
        for (const size_t pieceSize : {size_t{1}, size_t{27}, size_t{1000}, file.size()}) {
            const std::vector<float> samples = DecodeInPieces(file, pieceSize);
            EXPECT_EQ(samples.size(), reference.size()) << seconds << " s in pieces of " << pieceSize;
            EXPECT_LT(MaxDifference(samples, reference), 0.002f) << seconds << " s";
        }
    }
}

TEST_F(OpusStreamDecoderTest, TrimsBothEndsAtItsOwnRate) {
    const Bytes file = OpusTools::Encode(Sine(200, 1), 48000);
    for (const auto [asked, used] : {std::pair(8000, 8000), {24000, 24000}, {44100, 48000}, {0, 48000}}) {
        EXPECT_EQ(OpusStreamDecoder(asked).SampleRate(), used);
        const std::vector<float> samples = DecodeInPieces(file, 500, asked);
        EXPECT_EQ(samples.size(), used);
        EXPECT_LT(MaxDifference(Slice(samples, 0.1, 0.9, used), Slice(Sine(200, 1, 0.5f, used), 0.1, 0.9, used)), 0.1f);
    }
}

TEST_F(OpusStreamDecoderTest, GivesWhatCanBeSavedOfADamagedStream) {
    const Bytes file = OpusTools::Encode(Sine(330, 2.5), 48000);
    const std::vector<float> whole = DecodeInPieces(file, file.size());

    Bytes wrapped{1, 2, 3};
    for (int link = 0; link < 2; ++link) wrapped.insert(wrapped.end(), file.begin(), file.end());
    EXPECT_TRUE(DecodeInPieces(wrapped, wrapped.size()) == whole) << "after garbage, and chained";
    EXPECT_EQ(CountInLog("Invalid Ogg page magic"), 3);

    const std::vector<float> truncated = DecodeInPieces(std::span(file).first(file.size() - 10), 100);
    EXPECT_NEAR(truncated.size(), 2 * 48000, 1000);
    EXPECT_EQ(MaxDifference(truncated, whole), 0);

    EXPECT_TRUE(DecodeInPieces(OpusTools::Encode(Sine(330, 0.2), 48000, 6), 100).empty());
}

TEST_F(OpusStreamDecoderTest, JoinsAPacketThatSpansPages) {
    OggOpusPacketExtractor extractor;
    extractor.AddData(Page({0, 255}));
    EXPECT_FALSE(extractor.TryDequeuePacket());
    extractor.AddData(Page({45, 255, 0}));
    EXPECT_EQ(extractor.TryDequeuePacket(), Bytes(300, 7));
    EXPECT_EQ(extractor.TryDequeuePacket(), Bytes(255, 7));
    EXPECT_FALSE(extractor.TryDequeuePacket());
}

}  // namespace
}  // namespace Velquor
