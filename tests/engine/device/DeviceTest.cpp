/*
 * Parses command lines, applies them, and checks what the device and the stores then report, along
 * with XDG folders, locale languages and child processes. Parsing yields nothing when the program
 * may go on and an exit code when it should end: 0 after a question, 2 after a mistake. Several
 * tests set environment variables, which belong to the whole process.
 */
#include "engine/device/Device.h"

#include "engine/device/AppOptions.h"
#include "engine/device/Preferences.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

// Puts a program name in front, because the first argument is taken as the name and not as an
// option.
std::optional<int> Parse(AppOptions& options, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "velquor");
    return options.Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(AppOptions, ReachTheDeviceAndTheStores) {
    const TemporaryFolder folder;
    AppOptions options;
    ASSERT_FALSE(Parse(options, {"--server", "http://localhost:9/", "--data-dir", folder.Path().c_str(), "--size",
                                 "800x600", "--device", "vr", "--language", "es-MX"}));
    // Must come before the preferences are used, since the data folder given above decides where
    // they are saved.
    options.Apply();
    Preferences::SetInt("city", 1);
    Preferences::Save();

    // The values are normalised on the way: the address loses its trailing slash, and "es-MX"
    // shrinks to "es".
    EXPECT_EQ(AppOptions::Current().server, "http://localhost:9");
    EXPECT_EQ(Device::SafeArea(), (ScreenArea{0, 0, 800, 600}));
    EXPECT_EQ(Device::Kind(), DeviceKind::VR);
    EXPECT_EQ(Device::SystemLanguage(), "es");
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
}

TEST(AppOptions, MistakesAndQuestionsEndTheProgram) {
    AppOptions options;
    // The sizes cover a missing part, a zero, a third part and a number too large for an int.
    for (const char* mistake :
         {"--size=800", "--size=800x", "--size=0x600", "--size=800x600x2", "--size=99999999999x99", "--device=watch",
          "--server=localhost", "--server=http://", "--unknown", "--language=pt", "--language="}) {
        EXPECT_EQ(Parse(options, {mistake}), 2) << mistake;
    }
    EXPECT_EQ(Parse(options, {"--version"}), 0);
}

TEST(AppOptions, NameTheInterfaceLanguages) {
    AppOptions options;
    for (const char* code : {"ar", "EN", "es_ES.UTF-8"}) EXPECT_FALSE(Parse(options, {"--language", code})) << code;

    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse(options, {"--language", "xx"}), 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("expected en, es or ar, not \"xx\""));
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse(options, {"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_THAT(help, testing::HasSubstr("in place of the system's, until the app has stored one: en, es or ar"));
    EXPECT_THAT(help, testing::HasSubstr("Address of the backend"));
}

TEST(AppOptions, FoldersFollowTheXdgRules) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    // A relative path does not count, so the cache falls back to .cache under HOME, just as the
    // unset config variable falls back to .config.
    setenv("XDG_CACHE_HOME", "relative/paths/are/ignored", 1);
    unsetenv("XDG_CONFIG_HOME");
    const AppOptions options;
    EXPECT_EQ(options.DataFolder(), "/data/velquor");
    EXPECT_EQ(options.CacheFolder(), "/home/ada/.cache/velquor");
    EXPECT_EQ(options.ConfigFolder(), "/home/ada/.config/velquor");
}

TEST(Device, ReadsTheLanguageFromTheLocale) {
    // Removed so that LC_ALL alone decides. The code ends at the first "_", "@" or ".", and the C
    // locale names no language at all.
    unsetenv("LANGUAGE");
    for (const auto& [locale, code] : {std::pair{"de_AT.UTF-8", "de"}, {"sr@latin", "sr"}, {"C.UTF-8", ""}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Device::SystemLanguage(), code);
    }
}

TEST(Device, RunsAProcessAndCapturesBothStreams) {
    // sh takes the argument after the script as $0. Printed as "a; b", it shows that the arguments
    // reach the process whole, with no shell splitting them at the semicolon.
    const auto result = Device::RunProcess({"sh", "-c", "echo \"$0\"; echo oops >&2; exit 3", "a; b"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output, "a; b\n");
    EXPECT_EQ(result.error, "oops\n");
    EXPECT_THROW(Device::RunProcess({"/no/such/program"}), std::runtime_error);
}

}  // namespace
}  // namespace Velquor
