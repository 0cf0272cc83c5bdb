#include <future>
#include <thread>

#include "records/Records.h"
#include "server/RouterFixture.h"
#include "server/account/AuthEndpoints.h"
#include "server/account/LearnerRouter.h"
#include "server/account/PictureEndpoints.h"
#include "server/conversation/ConversationStore.h"
#include "server/store/Schema.h"
#include "server/text/Translator.h"

namespace Velquor::Server {
namespace {

constexpr const char* UPLOAD = "/gameMenu/uploadProfilePicture";

class BitWriter {
public:
    /// Least significant bit first, as a deflate stream's header bits and extra bits go.
    void Put(uint32_t bits, int count) {
        for (int i = 0; i < count; ++i) {
            if (_used == 0) bytes.push_back('\0');
            bytes.back() = static_cast<char>(bytes.back() | (((bits >> i) & 1) << _used));
            _used = (_used + 1) % 8;
        }
    }

    /// Most significant bit first, as Huffman codes go.
    void PutCode(uint32_t code, int count) {
        for (int i = count - 1; i >= 0; --i) Put((code >> i) & 1, 1);
    }

    std::string bytes;

private:
    int _used = 0;
};

/// A zlib stream of `size` zero bytes in one block of the fixed codes: a zero, then copies of 258 bytes from one back,
/// which makes a picture of many pixels small on the wire.
std::string Zeros(uint64_t size) {
    constexpr uint32_t LITERAL_ZERO = 0x30;
    constexpr uint32_t LENGTH_258 = 0xC5;
    constexpr uint64_t LONGEST_COPY = 258;
    BitWriter writer;
    writer.bytes = "\x78\x01";
    writer.Put(1, 1);  // the last block
    writer.Put(1, 2);  // of the fixed codes
    writer.PutCode(LITERAL_ZERO, 8);
    uint64_t left = size - 1;
    for (; left >= LONGEST_COPY; left -= LONGEST_COPY) {
        writer.PutCode(LENGTH_258, 8);
        writer.PutCode(0, 5);  // a distance of one
    }
    for (; left > 0; --left) writer.PutCode(LITERAL_ZERO, 8);
    writer.PutCode(0, 7);  // the end of the block
    const uint32_t adler = static_cast<uint32_t>(size % 65521) << 16 | 1;
    for (int shift = 24; shift >= 0; shift -= 8) writer.bytes.push_back(static_cast<char>(adler >> shift));
    return writer.bytes;
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string PngChunk(const std::string& type, const std::string& data) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : type + data) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(~crc);
}

struct PngShape {
    uint32_t width;
    uint32_t height;
    /// 1 for grey, 3 for colour, 4 with transparency.
    int channels = 4;
    /// With one channel: an index into a palette of black.
    bool isPaletted = false;
    int bitsPerChannel = 8;
    /// Fewer than the height make a picture that fails only once it is decoded.
    std::optional<uint32_t> rowsSent;
};

/// A black PNG.
std::string Png(const PngShape& shape) {
    const char colorType = shape.isPaletted ? 3 : shape.channels == 4 ? 6 : shape.channels == 3 ? 2 : 0;
    const std::string header = BigEndian(shape.width) + BigEndian(shape.height) +
                               std::string{static_cast<char>(shape.bitsPerChannel), colorType, 0, 0, 0};
    const uint64_t rowBytes = 1 + uint64_t{shape.width} * shape.channels * shape.bitsPerChannel / 8;
    return std::string("\x89PNG\r\n\x1a\n") + PngChunk("IHDR", header) +
           (shape.isPaletted ? PngChunk("PLTE", std::string(3, '\0')) : "") +
           PngChunk("IDAT", Zeros(rowBytes * shape.rowsSent.value_or(shape.height))) + PngChunk("IEND", "");
}

/// The picture endpoints on a database of their own, with one account, whose token is "1".
class PictureUpload : public RouterFixture {
protected:
    PictureUpload() {
        Schema::Define(database);
        AuthEndpoints::AddRoutes(learners);
        PictureEndpoints::AddRoutes(learners);
        Call<RegisterAnonymousResponseDto>("/auth/anonymous/register", RegisterAnonymousRequestDto{"en"});
    }

    Response Upload(std::string picture) { return Send({.path = UPLOAD, .file = std::move(picture)}); }

    std::string Fetch(const std::string& address) {
        return router.Handle({.method = "GET", .path = address.substr(address.find(PictureEndpoints::PREFIX))}).body;
    }

    const Translator translator{content};
    ConversationStore conversations{database};
    LearnerRouter learners{router, {content, translator, database, conversations}};
};

TEST_F(PictureUpload, IsMeasuredFromItsHeaderBeforeItIsDecoded) {
    // 8192 x 8192 with transparency is 1.7 MB on the wire and 256 MB once decoded, and so is a palette's; at 16 bits a
    // channel a picture of fewer pixels takes as much. In grey it takes 64 MB.
    const std::pair<PngShape, int> pictures[] = {
        {{.width = 8192, .height = 8192}, 413},
        {{.width = 6000, .height = 4000, .bitsPerChannel = 16}, 413},
        {{.width = 8192, .height = 8192, .channels = 1, .isPaletted = true}, 413},
        {{.width = 8192, .height = 8192, .channels = 1}, 200},
        {{.width = 8193, .height = 1, .channels = 1}, 413},
        {{.width = 4000, .height = 3000, .channels = 3}, 200},
    };
    for (const auto& [shape, status] : pictures) {
        const std::string picture = Png(shape);
        const Response response = Upload(picture);
        ASSERT_EQ(response.status, status) << shape.width << 'x' << shape.height << ": " << response.body;
        if (status == 413) {
            EXPECT_EQ(CodeOf(response), ErrorDetailsDto::ERROR_FILE_TOO_LARGE);
        } else {
            EXPECT_EQ(Fetch(Read<UploadProfilePictureResponseDto>(response).ProfilePicture.ImageUrl), picture);
        }
    }
}

TEST_F(PictureUpload, IsDecodedWhileTheDatabaseServesOthers) {
    std::promise<void> isHeld;
    std::promise<void> release;
    std::atomic<bool> isHolding = false;
    std::jthread otherCall([&] {
        const Transaction holding(database);
        isHolding = true;
        isHeld.set_value();
        // Only an upload that needs the database to decode keeps this waiting until the end of its patience.
        release.get_future().wait_for(std::chrono::seconds(30));
        isHolding = false;
    });
    isHeld.get_future().wait();

    // Its header is sound, and it fails once half of it is decoded.
    const Response response = Upload(Png({.width = 2048, .height = 2048, .rowsSent = 1024}));
    EXPECT_TRUE(isHolding) << "The picture waited for the database";
    release.set_value();
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(CodeOf(response), ErrorDetailsDto::ERROR_FILE_FORMAT_NOT_SUPPORTED);
}

}  // namespace
}  // namespace Velquor::Server
