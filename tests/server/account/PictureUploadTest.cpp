#include <future>
#include <thread>

#include "records/Records.h"
#include "server/Pictures.h"
#include "server/RouterFixture.h"
#include "server/account/AuthEndpoints.h"
#include "server/account/Learner.h"
#include "server/account/LearnerRouter.h"
#include "server/account/PictureEndpoints.h"
#include "server/conversation/ConversationStore.h"
#include "server/store/Schema.h"
#include "server/text/Translator.h"

namespace Velquor::Server {
namespace {

constexpr const char* UPLOAD = "/gameMenu/uploadProfilePicture";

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

// A portrait shows the looks that the character had when it was taken. When the content gives the character other
// looks, the learner sees none until the app has taken it again.
TEST_F(PictureUpload, APortraitOfOtherLooksIsTakenAgain) {
    const Character& character = content.characters.front();
    const auto portrait = [&] {
        return Learner({content, translator, database, conversations}, 1).PortraitOf(character.id);
    };
    const Response taken = Send({.path = "/character/uploadProfilePicture",
                                 .fields = {{"CharacterUuid", character.uuid}, {"BackgroundColorHex", "#336699"}},
                                 .file = Png({.width = 8, .height = 8})});
    const std::string address = Read<UploadCharacterProfilePictureResponseDto>(taken).CharacterProfilePicture.ImageUrl;
    EXPECT_EQ(portrait().value().ImageUrl, address);

    database.Execute("UPDATE pictures SET looks = 'earlier' WHERE character_id = ?", character.id);
    EXPECT_FALSE(portrait());
    database.Execute("UPDATE pictures SET looks = NULL WHERE character_id = ?", character.id);
    EXPECT_EQ(portrait().value().ImageUrl, address) << "one written by hand is shown as it is";
}

// A database from before the portraits kept their looks keeps the learner's own picture and loses the portraits.
TEST(PictureStore, PortraitsOfUnknownLooksAreDroppedOnceWhenTheDatabaseIsOpened) {
    Database database{Database::IN_MEMORY};
    database.Define(R"(
        CREATE TABLE pictures (account_id INTEGER NOT NULL, character_id INTEGER NOT NULL, uuid TEXT NOT NULL UNIQUE,
                               background TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (account_id, character_id));
        INSERT INTO pictures VALUES (1, 0, 'own', '', x'00'), (1, 201, 'portrait', '#336699', x'00');)");
    Schema::Define(database);
    database.Execute("INSERT INTO pictures VALUES (1, 202, 'new', '#336699', x'00', 'digest')");
    Schema::Define(database);
    const auto left = database.Query("SELECT uuid FROM pictures ORDER BY character_id");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Text("uuid"), "own");
    EXPECT_EQ(left[1].Text("uuid"), "new");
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
