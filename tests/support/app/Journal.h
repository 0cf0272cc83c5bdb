#pragma once

// What the app has sent to an outside service, read back from that service's file.

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/ServiceJournal.h"

namespace Velquor {

inline std::vector<Json> JournalLines(std::string_view service, std::string_view type) {
    std::vector<Json> lines;
    const std::string text = Files::Read(ServiceJournal::FileOf(service)).value_or("");
    for (const std::string& line : Strings::Split(text, "\n", Strings::EmptyPieces::Drop)) {
        Json parsed = Json::Parse(line).value();
        if (parsed["type"].Text() == type) lines.push_back(std::move(parsed));
    }
    return lines;
}

/// One text member of each of those lines.
inline std::vector<std::string> JournalTexts(std::string_view service, std::string_view type, std::string_view member) {
    std::vector<std::string> texts;
    for (const Json& line : JournalLines(service, type)) texts.push_back(line[member].Text());
    return texts;
}

inline std::vector<std::string> AnalyticsEvents() {
    return JournalTexts("analytics", "event", "name");
}

}  // namespace Velquor
