#pragma once

// On Linux, what an outside service would be sent goes into a file of JSON lines: <data folder>/services/NAME.jsonl.
// Nothing leaves the machine, and no token or key is ever written. Safe on any thread.
//
//   ServiceJournal::Append("haptics", "play", {{"preset", "Success"}});
//   {"time":"2025-03-01T09:30:00Z","type":"play","preset":"Success"}

#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"

namespace Velquor::ServiceJournal {

/// A file that has grown beyond this becomes NAME.old.jsonl, so a service never holds more than twice as much.
constexpr uintmax_t MAX_FILE_BYTES = uintmax_t{2} << 20;

std::filesystem::path Folder();
std::filesystem::path FileOf(std::string_view service);

/// Does nothing until the app's options are applied. A line that cannot be written is lost.
void Append(std::string_view service, std::string_view type, const Json::Object& details = {});

}  // namespace Velquor::ServiceJournal
