/*
 * Turns a map of named values into JSON text and back, and keeps that text in a file. Save sends
 * the map through Encode; Load sends the text through Decode. Text that is no JSON object costs
 * the caller its values but not the file, which is renamed.
 */
#include "engine/device/ValueFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Velquor::ValueFile {
namespace {

void SetAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".unreadable";
    // A rename may replace an existing target, so earlier copies are stepped over: ".unreadable",
    // then ".unreadable-2", then ".unreadable-3".
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("{} is unreadable and cannot be moved: {}", file.string(), error.message());
    } else {
        Log::Warning("{} is unreadable and was set aside as {}", file.string(), aside);
    }
}

}  // namespace

std::string Encode(const Values& values) {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { object[key] = held; }, value);
    }
    // Invalid UTF-8 is replaced, because the default handler would throw an exception that Save
    // does not catch.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::optional<Values> Decode(std::string_view text) {
    const auto object = nlohmann::json::parse(text, nullptr, false);
    // Malformed text parses to a discarded value, which is no object either, so one check covers
    // it and, say, an array.
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) {
        // The number's spelling picks the type: 3 is read as an int, 3.0 as a float. Booleans,
        // nulls and nested values are left out.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

Values Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    if (auto values = Decode(Files::Read(file).value_or(""))) return std::move(*values);
    SetAside(file);
    return {};
}

bool Save(const std::filesystem::path& file, const Values& values) {
    try {
        Files::WriteAtomically(file, Encode(values));
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace Velquor::ValueFile
