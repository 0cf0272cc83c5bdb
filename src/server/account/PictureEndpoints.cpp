#include "server/account/PictureEndpoints.h"

#include <stb_image.h>

#include "engine/core/AssetFiles.h"
#include "engine/core/Guid.h"
#include "records/ErrorDetailsDto.h"
#include "server/account/LearnerRouter.h"
#include "server/http/StaticFiles.h"
#include "server/http/WaitingLine.h"

namespace Velquor::Server {
namespace {

constexpr int NO_CHARACTER = 0;
constexpr int LONGEST_SIDE = 8192;
/// What a picture may take once decoded, from the size, channels and depth in its header: a phone's largest photo, of
/// 50 million pixels, and 40 million with transparency. Decoding needs about twice as much again.
constexpr int64_t LARGEST_DECODED_BYTES = 160 * 1024 * 1024;
constexpr RouteOptions UPLOAD{.largestBody = 10 * 1024 * 1024,
                              .tooLargeCode = ErrorDetailsDto::ERROR_FILE_TOO_LARGE,
                              .bodyType = RouteOptions::FORM};

/// Pictures are decoded beside the other endpoints, a few at a time, so that a burst of them holds neither the database
/// nor more memory than these few need. It serves every server of the process.
WaitingLine decoding{2, 2};

/// Null for what begins like neither.
const char* ContentTypeOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "image/png";
    return bytes.starts_with("\xFF\xD8\xFF") ? "image/jpeg" : nullptr;
}

/// A picture that decodes, as it was sent.
struct CheckedPicture {
    std::string_view bytes;
};

/// Decides from the header first, so that a picture too large to decode is refused without decoding it.
CheckedPicture Check(const Request& request) {
    if (!request.file) throw HttpError::BadRequest("The form has no file.");
    const std::string& bytes = *request.file;
    const HttpError unsupported(400, ErrorDetailsDto::ERROR_FILE_FORMAT_NOT_SUPPORTED, "The file is no PNG or JPEG.");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!ContentTypeOf(bytes) || !stbi_info_from_memory(data, size, &width, &height, &channels)) throw unsupported;
    // The header counts a palette's index as the one channel, which decodes to colour and transparency.
    constexpr size_t PNG_COLOR_TYPE = 25;
    constexpr char PNG_PALETTE = 3;
    if (ContentTypeOf(bytes) == std::string_view("image/png") && bytes.size() > PNG_COLOR_TYPE &&
        bytes[PNG_COLOR_TYPE] == PNG_PALETTE) {
        channels = 4;
    }
    const int64_t depth = stbi_is_16_bit_from_memory(data, size) ? 2 : 1;
    if (std::max(width, height) > LONGEST_SIDE || int64_t{width} * height * channels * depth > LARGEST_DECODED_BYTES) {
        throw HttpError(413, ErrorDetailsDto::ERROR_FILE_TOO_LARGE, "The picture is too large.");
    }
    const WaitingLine::Place place = decoding.Enter();
    if (!place) throw HttpError::Busy(decoding.RetryAfterSeconds());
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, STBI_grey);
    if (!pixels) throw unsupported;
    stbi_image_free(pixels);
    return {bytes};
}

/// Returns its path, which is new each time.
std::string Store(const Learner& learner, const CheckedPicture& picture, int characterId, const std::string& background,
                  const std::optional<std::string>& looks) {
    const std::string uuid = Guid::New();
    learner.database.Execute(
        "INSERT OR REPLACE INTO pictures (account_id, character_id, uuid, background, bytes, looks) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        learner.id, characterId, uuid, background, Blob{picture.bytes}, looks);
    return PictureEndpoints::PREFIX + uuid;
}

UploadProfilePictureResponseDto Upload(Learner& learner, const CheckedPicture& picture) {
    learner.picturePath = Store(learner, picture, NO_CHARACTER, "", std::nullopt);
    learner.Save();
    return {*learner.Picture()};
}

bool IsHtmlColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return (text.size() == 6 || text.size() == 8) && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

UploadCharacterProfilePictureResponseDto UploadPortrait(Learner& learner, const CheckedPicture& picture,
                                                        const UploadCharacterProfilePictureDto& body) {
    const Character& character = Require(learner.content.characters, &Character::uuid, body.CharacterUuid);
    const std::string& color = body.BackgroundColorHex;
    if (!IsHtmlColor(color)) throw HttpError::BadRequest("The background is no colour.");
    Store(learner, picture, character.id, color.starts_with('#') ? color : '#' + color, character.looksDigest);
    return {character.uuid, *learner.PortraitOf(character.id)};
}

/// The app fetches pictures without a token; the path cannot be guessed.
Response Serve(const Services& services, const Request& request) {
    const std::string uuid = request.path.substr(std::string_view(PictureEndpoints::PREFIX).size());
    const auto row = services.database.QueryOne("SELECT bytes FROM pictures WHERE uuid = ?", uuid);
    std::string bytes = row ? row->Text("bytes") : "";
    const char* contentType = ContentTypeOf(bytes);
    if (!contentType) throw HttpError::NotFound("There is no such picture.");
    return {.contentType = contentType, .body = std::move(bytes)};
}

std::string DefaultPath(const std::string& uuid) {
    return fmt::format("{}profiles/{}.png", StaticFiles::PREFIX, uuid);
}

/// The default pictures are the server's own files, which do not change while it runs: their folder is listed once.
const std::vector<std::string>& DefaultUuids() {
    static const std::vector<std::string> uuids = [] {
        std::vector<std::string> found;
        for (const std::string& file : AssetFiles::List("server/static/profiles", ".png"))
            found.push_back(std::filesystem::path(file).stem());
        return found;
    }();
    return uuids;
}

std::vector<ProfilePictureDefaultGameDto> Defaults(const Learner& learner) {
    std::vector<ProfilePictureDefaultGameDto> defaults;
    for (const std::string& uuid : DefaultUuids()) {
        const ProfilePictureGameDto picture = learner.PictureAt(DefaultPath(uuid));
        defaults.push_back({uuid, picture.ImageUrl, picture.ImageUpdatedAt});
    }
    return defaults;
}

GetDefaultProfilePicturesResponseDto GetDefaults(Learner& learner, const GetDefaultProfilePicturesDto&) {
    return {Defaults(learner)};
}

ChooseDefaultProfilePictureResponseDto ChooseDefault(Learner& learner, const ChooseDefaultProfilePictureDto& body) {
    learner.picturePath = DefaultPath(Require(Defaults(learner), &ProfilePictureDefaultGameDto::Uuid, body.Uuid).Uuid);
    learner.Save();
    learner.database.Execute("DELETE FROM pictures WHERE account_id = ? AND character_id = ?", learner.id,
                             NO_CHARACTER);
    return {*learner.Picture()};
}

}  // namespace

void PictureEndpoints::AddRoutes(LearnerRouter& router) {
    router.Add("GET", PREFIX, Serve);
    router.Post("/gameMenu/uploadProfilePicture", Check, Upload, UPLOAD);
    router.Post("/character/uploadProfilePicture", Check, UploadPortrait, UPLOAD);
    router.Post("/gameMenu/getDefaultProfilePictures", GetDefaults);
    router.Post("/gameMenu/chooseDefaultProfilePicture", ChooseDefault);
}

}  // namespace Velquor::Server
