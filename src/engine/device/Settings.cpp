/*
 * Looks settings up in the environment first, then in the values loaded from a file, then in the
 * caller's fallback. Loading clears earlier values, so two files never mix.
 */
#include "engine/device/Settings.h"

#include <fstream>

#include "engine/core/Log.h"

namespace Velquor::Settings {
namespace {

std::map<std::string, std::string, std::less<>> values;

std::string WithoutBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    // The carriage return matters for files with Windows line ends, because `getline` removes only
    // the newline.
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string VariableName(std::string_view name) {
    std::string variable = "VELQUOR_";
    // `toupper` is undefined for negative values, hence the unsigned letter.
    for (const unsigned char letter : name) variable += static_cast<char>(std::toupper(letter));
    return variable;
}

}  // namespace

void Load(const std::filesystem::path& file) {
    values.clear();
    std::ifstream lines(file);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = WithoutBlanks(line);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        if (equals == line.npos) {
            // The line may hold a secret, so it is not quoted.
            Log::Warning("{}:{}: expected name = value", file.string(), number);
            continue;
        }
        // Splits at the first equals sign, so `key = a=b` stores "a=b". A repeated name keeps its
        // last value.
        values[WithoutBlanks(line.substr(0, equals))] = WithoutBlanks(line.substr(equals + 1));
    }
}

std::string Get(std::string_view name, std::string_view fallback) {
    // A variable that is set but empty still counts, and hides the file's value.
    if (const char* value = std::getenv(VariableName(name).c_str())) return value;
    const auto found = values.find(name);
    return found == values.end() ? std::string(fallback) : found->second;
}

}  // namespace Velquor::Settings
