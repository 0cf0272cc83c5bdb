/*
 * Reduces an SSML document to a voice, a plain text and the pauses in it. `Parse` walks the nodes
 * in document order, and the length of the text gathered so far is the position of a break.
 * Malformed amounts end in a bad request through `Amount`.
 */
#include "server/speech/Ssml.h"

#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "server/http/HttpError.h"

namespace Velquor::Server {
namespace {

constexpr float LARGEST_AMOUNT = 5000;

/// The number in a text such as "-35%" or "600ms"; 0 when the attribute is missing.
float Amount(pugi::xml_attribute attribute, std::string_view unit) {
    if (!attribute) return 0;
    const std::string_view text = attribute.value();
    const auto amount = Strings::ParseFloat(Strings::TrimEnd(text, unit));
    // The comparison is negated so that NaN is refused too.
    if (!amount || !text.ends_with(unit) || !(std::abs(*amount) <= LARGEST_AMOUNT)) {
        throw HttpError::BadRequest(fmt::format("The {} must be a number of {}.", attribute.name(), unit));
    }
    return *amount;
}

}  // namespace

Ssml Ssml::Parse(std::string_view document) {
    pugi::xml_document xml;
    const bool isParsed = xml.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node voice = xml.child("speak").child("voice");
    if (!isParsed || !voice) throw HttpError::BadRequest("The body is not SSML with a voice.");

    // May be missing: its attributes are then missing as well, and `Amount` gives 0 for them.
    const pugi::xml_node prosody = voice.child("prosody");
    Ssml ssml{Voice::FromKey(voice.attribute("name").value())};
    // Relative to the factor 1: "-35%" gives 0.65.
    ssml.voice.rate += Amount(prosody.attribute("rate"), "%") / 100;
    ssml.voice.pitch += Amount(prosody.attribute("pitch"), "%") / 100;
    for (const pugi::xml_node node : (prosody ? prosody : voice).children()) {
        if (std::string_view(node.name()) == "break") {
            // Breaks before any text all fall at position 0 and add up.
            ssml.pauses[Utf16::Length(ssml.text)] += static_cast<int>(std::abs(Amount(node.attribute("time"), "ms")));
            if (!ssml.text.empty()) ssml.text += ' ';
        } else {
            // Leading space is trimmed before it is added, so positions that are already stored
            // stay right.
            ssml.text += ssml.text.empty() ? Strings::TrimStart(node.text().get()) : node.text().get();
        }
    }
    ssml.text = Strings::TrimEnd(ssml.text);
    return ssml;
}

}  // namespace Velquor::Server
