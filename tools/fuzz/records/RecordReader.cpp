// Any bytes, read as several kinds of reply. Whatever is accepted must come back unchanged after being written.

#include <cstdlib>

#include "records/Records.h"

namespace Velquor {
namespace {

template <class Record>
void CheckRoundTrip(const Json& json) {
    const auto record = FromJsonValue<Record>(json);
    if (!record) return;
    const std::string written = ToJson(*record);
    const auto again = FromJson<Record>(written);
    if (!again || ToJson(*again) != written) std::abort();
}

FormFields AsForm(const Json& json) {
    FormFields fields;
    for (const auto& [name, value] : json.Members()) fields.emplace_back(name, value.Text());
    return fields;
}

void Check(std::string_view text) {
    std::string error;
    if (!FromJson<bool>(text, &error) && error.empty()) std::abort();

    const auto json = Json::Parse(text);
    if (!json) return;
    CheckRoundTrip<GameMenuCityHomeOverviewResponseDto>(*json);
    CheckRoundTrip<GetSessionTranscriptResponseDto>(*json);
    CheckRoundTrip<LoginAnonymousResponseDto>(*json);
    CheckRoundTrip<TextToSpeechResponse>(*json);
    CheckRoundTrip<UpdateGameMenuProfileDto>(*json);
    // No round trip here: a derived change can overflow, and JSON cannot hold an infinity.
    FromJsonValue<ProfileStatsDto>(*json);
    FromFormFields<SpeechToTextDto>(AsForm(*json));
    if (const auto packet = FromJsonValue<TextToSpeechResponse>(*json)) TextToSpeechResponse::Merge({*packet, *packet});
}

}  // namespace
}  // namespace Velquor

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Velquor::Check({data, size});
    return 0;
}
