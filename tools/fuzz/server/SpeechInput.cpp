// Any bytes, as an uploaded recording, as SSML and as text. Tokens must lie in order inside their text.

#include <cstdlib>

#include "engine/core/Utf16.h"
#include "server/http/HttpError.h"
#include "server/speech/Ssml.h"
#include "server/speech/VoiceActivity.h"

namespace Velquor::Server {
namespace {

void CheckTokens(std::string_view text) {
    int end = 0;
    for (const Token& token : Tokenizer::Split(text)) {
        if (token.start < end || token.end <= token.start) std::abort();
        end = token.end;
    }
    if (end > Utf16::Length(text)) std::abort();
}

void Check(std::string_view bytes) {
    if (const auto audio = Audio::FromOpusPackets(bytes, 16000, 1000)) VoiceActivity::Find(*audio);
    CheckTokens(bytes);
    try {
        CheckTokens(Ssml::Parse(bytes).text);
    } catch (const HttpError&) {
        // A refusal is the right answer to most inputs.
    }
}

}  // namespace
}  // namespace Velquor::Server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velquor::Server::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
