/*
 * Writes each store to a file in a temporary folder, opens that file again and checks what comes
 * back. The stores are static, so opening one again is what shows that a value came from the disk
 * and not from memory. A folder of its own keeps each test from the files of the others.
 */
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/SecretStore.h"
#include "engine/device/Settings.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

TEST(Preferences, SavedValuesComeBackWithTheirTypes) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet; saving has to create it.
    Preferences::Open(folder / "new/preferences.json");
    Preferences::SetInt("city", -2147483647);
    // A whole number may look like an integer in the file, yet it has to come back as a float.
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("query", "caf\u00e9 \"\n");
    Preferences::SetString("gone", "soon");
    Preferences::Delete("gone");
    Preferences::Save();
    // Set after the save, so opening the file again loses it.
    Preferences::SetInt("unsaved", 1);

    Preferences::Open(folder / "new/preferences.json");
    EXPECT_EQ(Preferences::GetInt("city"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("query"), "caf\u00e9 \"\n");
    // The key exists but holds a string, so reading it as an integer gives the fallback.
    EXPECT_EQ(Preferences::GetInt("query", 7), 7);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST(Preferences, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    // The first text is cut off; the second is valid JSON but no object. The second round writes
    // over the new file saved by the first, and its damaged file gets the suffix "-2" because the
    // plain name is taken.
    for (const char* damaged : {"{\"city\": 4", "[1]"}) {
        Files::WriteAtomically(folder / "p.json", damaged);
        Preferences::Open(folder / "p.json");
        EXPECT_EQ(Preferences::GetInt("city", -1), -1);
        Preferences::SetInt("city", 5);
        Preferences::Save();
    }
    EXPECT_EQ(Files::Read(folder / "p.json.unreadable"), "{\"city\": 4");
    EXPECT_EQ(Files::Read(folder / "p.json.unreadable-2"), "[1]");
}

TEST(SecretStore, FallsBackToAFileThatOnlyItsOwnerCanRead) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    // Names a socket that does not exist, so no keyring answers and the store has to use its file.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
    SecretStore::Open(folder / "secrets.json", SecretStore::Keyring::WhenRunning);
    SecretStore::Set("access", "first");
    SecretStore::Set("refresh", "second");
    SecretStore::Set("access", "");

    // Opened without a keyring this time, so the values can only come from the file.
    SecretStore::Open(folder / "secrets.json", SecretStore::Keyring::Never);
    EXPECT_EQ(SecretStore::Get("access"), "");
    EXPECT_EQ(SecretStore::Get("refresh"), "second");
    EXPECT_EQ(std::filesystem::status(folder / "secrets.json").permissions(), perms::owner_read | perms::owner_write);
}

TEST(Settings, TheEnvironmentWinsOverTheFile) {
    const TemporaryFolder folder;
    // One line for each rule: "#" starts a comment, spaces and the carriage return around key and
    // value are dropped, only the first "=" splits, a line without one is skipped, and the last
    // line needs no line break.
    Files::WriteAtomically(folder / "settings.conf", "# region = none\n speech_key = a=b \r\nnonsense\ntoken = file");
    setenv("VELQUOR_TOKEN", "variable", 1);
    Settings::Load(folder / "settings.conf");
    EXPECT_EQ(Settings::Get("speech_key"), "a=b");
    EXPECT_EQ(Settings::Get("token"), "variable");
    EXPECT_EQ(Settings::Get("region", "local"), "local");
}

}  // namespace
}  // namespace Velquor
