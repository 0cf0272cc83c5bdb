#pragma once

// The command line. A program parses it, then calls `Apply` once before the first frame:
//
//   AppOptions options;
//   if (const auto exitCode = options.Parse(argc, argv)) return *exitCode;
//   options.Apply();
//
// Until then preferences and secrets live in memory only, so a test that applies nothing touches no file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace CLI {
class App;
}

namespace Velquor {

struct AppOptions {
    /// The address of the local server, without a trailing "/". Empty: the build's own.
    std::string server;
    /// One folder for all files, in place of the XDG folders and the keyring.
    std::filesystem::path dataDir;
    std::optional<ScreenSize> size;
    DeviceKind device = DeviceKind::Mobile;
    /// Stands for the system's language, when not empty. `Parse` takes only a language of the string tables, with or
    /// without a region.
    std::string language;

    /// The options that were applied last.
    static const AppOptions& Current();
    static bool IsApplied();

    /// Gives an exit code when the program should end at once: after `--help`, `--version` or a mistake.
    std::optional<int> Parse(int argc, const char* const* argv);
    /// Reads "WxH" as `--size` does, and throws on anything else.
    static ScreenSize ParseSize(std::string_view text);
    /// For a program that has further options of its own.
    void AddTo(CLI::App& commandLine);
    /// Makes these the current options, tells `Device`, and opens the settings, preferences and secrets.
    void Apply() const;

    std::filesystem::path ConfigFolder() const;
    std::filesystem::path DataFolder() const;
    std::filesystem::path CacheFolder() const;
};

}  // namespace Velquor
