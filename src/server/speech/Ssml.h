#pragma once

#include "server/speech/Synthesizer.h"

namespace Velquor::Server {

/// What an SSML document asks for. It may have one voice, one prosody, and breaks.
struct Ssml {
    Voice voice;
    /// Without the white space around it. A break stands in it as one space.
    std::string text;
    Pauses pauses;

    /// Throws `HttpError`.
    static Ssml Parse(std::string_view document);
};

}  // namespace Velquor::Server
