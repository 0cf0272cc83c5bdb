/*
 * Turns the command line into an `AppOptions` and puts it into effect. `AddTo` registers a reader
 * for each option, and `Parse` runs them; a reader that refuses its text throws a CLI error, which
 * `Parse` turns into an exit code. `Apply` then publishes a copy as the current options and opens
 * the stores in the folders they select.
 */
#include "engine/device/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/Build.h"
#include "engine/device/Preferences.h"
#include "engine/device/SecretStore.h"
#include "engine/device/Settings.h"
#include "engine/text/StringTables.h"

namespace Velquor {
namespace {

constexpr int MIN_WINDOW_SIDE = 64;
constexpr int MAX_WINDOW_SIDE = 8192;
constexpr int EXIT_USAGE = 2;

// Shared by the whole program without a lock. `Current` hands out a reference to it, so a later
// `Apply` changes what its holders see.
AppOptions current;
bool isApplied = false;

std::string ParseServer(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    if (address.starts_with("http://") || address.starts_with("https://")) return address;
    throw CLI::ValidationError("--server", "expected an address such as http://127.0.0.1:8080");
}

int ParseWindowSide(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    // The error code needs no test: on empty text, a non-number or an overflow `side` stays 0,
    // which is below the minimum. Comparing `ptr` with the end refuses "800a".
    if (std::from_chars(digits.data(), end, side).ptr == end && side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE) {
        return side;
    }
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each from {} to {}", MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
}

DeviceKind ParseDevice(std::string_view name) {
    if (name == "mobile") return DeviceKind::Mobile;
    if (name == "desktop") return DeviceKind::Desktop;
    if (name == "vr") return DeviceKind::VR;
    throw CLI::ValidationError("--device", "expected mobile, desktop or vr");
}

/// "en, es or ar".
std::string ListOf(const std::vector<std::string>& codes) {
    std::string list;
    for (size_t i = 0; i < codes.size(); ++i) list += (i == 0 ? "" : i + 1 == codes.size() ? " or " : ", ") + codes[i];
    return list;
}

// Checks just the language but returns the code whole: "es_MX.UTF-8" is looked up as "es" and
// keeps its region.
std::string ParseLanguage(const std::string& code, const std::vector<std::string>& languages) {
    // As the system's locale names it: the language first, then perhaps a region, an encoding or a variant.
    std::string language = code.substr(0, code.find_first_of("_-.@:"));
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::ranges::find(languages, language) != languages.end()) return code;
    throw CLI::ValidationError("--language", fmt::format("expected {}, not \"{}\"", ListOf(languages), code));
}

// A variable that is unset, empty or not an absolute path is ignored. With HOME at "/home/me", the
// data folder is then "/home/me/.local/share/velquor"; without HOME it lies below the working
// folder.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    const char* folder = std::getenv(variable);
    if (folder && *folder == '/') return std::filesystem::path(folder) / "velquor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "velquor";
}

}  // namespace

ScreenSize AppOptions::ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    // Without an "x", `cross + 1` would wrap to 0 and "800" would pass as 800x800. The empty
    // height makes it fail instead.
    const auto height = cross == text.npos ? "" : text.substr(cross + 1);
    return {ParseWindowSide(text.substr(0, cross)), ParseWindowSide(height)};
}

const AppOptions& AppOptions::Current() {
    return current;
}

bool AppOptions::IsApplied() {
    return isApplied;
}

std::optional<int> AppOptions::Parse(int argc, const char* const* argv) {
    CLI::App commandLine("Practise a language by speaking it.", "velquor");
    AddTo(commandLine);
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports `--help` and `--version` by exception too. `exit` prints the message and
        // gives 0 for those; other codes become the one for wrong usage.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_USAGE;
    }
}

// The readers keep `this`, so the options must stay alive and in place until the command line has
// been parsed.
void AppOptions::AddTo(CLI::App& commandLine) {
    using Text = const std::string&;
    const auto add = [&](const char* name, const char* form, const std::string& help,
                         const std::function<void(Text)>& read) {
        commandLine.add_option_function<std::string>(name, read, help)->type_name(form);
    };
    const std::vector<std::string> languages = StringTables::ReadLocales();
    add("--server", "URL", "Address of the backend to use in place of the build's own, such as a local server",
        [this](Text text) { server = ParseServer(text); });
    add("--data-dir", "DIR", "Keep all files in this folder, in place of the XDG folders and the keyring",
        [this](Text text) { dataDir = text; });
    add("--size", "WxH", "Size of the window in pixels", [this](Text text) { size = ParseSize(text); });
    add("--device", "KIND", "Play as on a phone, a desktop or a headset: mobile, desktop or vr",
        [this](Text text) { device = ParseDevice(text); });
    add("--language", "CODE",
        fmt::format("Language of the interface in place of the system's, until the app has stored one: {}",
                    ListOf(languages)),
        [this, languages](Text text) { language = ParseLanguage(text, languages); });
    // `languages` is captured by copy, because the readers run after this function has returned.
    commandLine.set_version_flag("--version", fmt::format("{} {}", commandLine.get_name(), Build::Version()));
}

void AppOptions::Apply() const {
    // Set before the stores open, so code that they call already finds these options in `Current`.
    current = *this;
    isApplied = true;
    Device::SetKind(device);
    Device::SetSystemLanguage(language);
    if (size) Device::SetScreenSize(*size);
    Settings::Load(ConfigFolder() / "settings.conf");
    Preferences::Open(DataFolder() / "preferences.json");
    // With a folder of its own the app leaves the keyring alone, so two data folders do not share
    // secrets through it.
    SecretStore::Open(DataFolder() / "secrets.json",
                      dataDir.empty() ? SecretStore::Keyring::WhenRunning : SecretStore::Keyring::Never);
}

std::filesystem::path AppOptions::ConfigFolder() const {
    return dataDir.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : dataDir;
}

std::filesystem::path AppOptions::DataFolder() const {
    return dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dataDir;
}

// Below `dataDir` the cache gets a subfolder, as settings, preferences and secrets lie directly in
// it.
std::filesystem::path AppOptions::CacheFolder() const {
    return dataDir.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : dataDir / "cache";
}

}  // namespace Velquor
