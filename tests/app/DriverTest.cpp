/*
 * Runs the driver program as a separate process on small scripts and judges it by its exit code,
 * its error text and the files it leaves. Each test has a temporary folder for the script and the
 * output, and all runs of one test share it. The tests cover how failures are reported, whether
 * equal runs give equal pictures, and whether a script goes on after a quit.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    ProcessResult Drive(const std::string& scene, const std::string& script) {
        Files::WriteAtomically(folder / "run.drive", fmt::format("# options: --scene {}\n{}", scene, script));
        return Device::RunProcess({AssetFiles::ProgramFolder() / "velquor-drive", folder / "run.drive", "--out",
                                   folder.Path(), "--server", "http://127.0.0.1:1"});
    }

    TemporaryFolder folder;
};

TEST_F(DriverTest, AFailureNamesItsLineAndEndsTheRunWithStatusOne) {
    const struct {
        const char* scene;
        const char* script;
        const char* message;
    } CASES[] = {
        {"TextSampler", "sleep 1\nwait \"Nowhere\" 1\nshot late", "run.drive:3: wait \"Nowhere\" 1"},
        {"TextSampler", "gone Title 1\nrestart\nshot late", "\"Every script\""},
        {"TextSampler", "shot late\njump", "run.drive:3: unknown command jump"},
        {"TextSampler", "type \"open", "a quote is not closed"},
        {"TextSampler", "tap InputField.nothing", "InputField has no field nothing"},
        {"MissingString", "sleep 1", "because of the log: Missing string Sample/Nothing"},
        {"NoSuchScene", "shot late", "NoSuchScene"},
        {"TextSampler", "include part.drive\nshot late", "part.drive:2: wait \"Nowhere\" 1"},
        {"TextSampler", "sleep 1\ninclude bad.drive", "bad.drive:1: unknown command jump"},
    };
    // A step of an included script is reported where it stands.
    Files::WriteAtomically(folder / "part.drive", "sleep 1\nwait \"Nowhere\" 1\n");
    // Included files have no options line, so their count starts at 1 with the first step.
    Files::WriteAtomically(folder / "bad.drive", "jump\n");
    for (const auto& [scene, script, message] : CASES) {
        const ProcessResult result = Drive(scene, script);
        // The script is printed with a failure, to tell which case it was.
        EXPECT_EQ(result.exitCode, 1) << script;
        EXPECT_THAT(result.error, HasSubstr(message));
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "failure.png"));
    // No case may get as far as its "shot late". That includes the one where the shot stands
    // before an unknown command, so a script has to be checked as a whole before its first step
    // runs.
    EXPECT_FALSE(std::filesystem::exists(folder / "late.png"));
}

TEST_F(DriverTest, RunsAreAlikeAndDumpedRectanglesCanBeTapped) {
    ASSERT_EQ(Drive("TextSampler", "dump screen").exitCode, 0);
    const Json objects = Json::Parse(Files::Read(folder / "screen.json").value()).value();
    // The input field is found by its placeholder text, and its place on the screen is read from
    // the dump instead of being fixed here.
    const auto placeholder =
        std::ranges::find(objects.Items(), "Your name", [](const Json& object) { return object["text"].Text(); });
    // Must end the test on failure, because the iterator is dereferenced next.
    ASSERT_NE(placeholder, objects.Items().end());
    const Json::Array& rect = (*placeholder)["rect"].Items();

    // The tap lands 5 past the rectangle's first two values, to fall inside it. The typed text is
    // a "b" #c, which covers escaped quotes and a # that must not begin a comment within quotes.
    const std::string script = fmt::format("tap {} {}\ntype \"a \\\"b\\\" #c\"\nwait \"\\\"b\\\" #c\"\nshot typed",
                                           *rect[0].AsInt() + 5, *rect[1].AsInt() + 5);
    ASSERT_EQ(Drive("TextSampler", script).exitCode, 0);
    // Read before the second run, which writes its picture under the same name.
    const std::string first = Files::Read(folder / "typed.png").value();
    ASSERT_EQ(Drive("TextSampler", script).exitCode, 0);
    // Compared inside EXPECT_TRUE, so that a difference does not print the bytes of both pictures.
    EXPECT_TRUE(Files::Read(folder / "typed.png") == first);
}

TEST_F(DriverTest, AMonkeyPlaysTheSameForTheSameSeedAndAQuitStartsTheNextLife) {
    // The steps after "quit" run in the app's next life, so "again.png" shows that it started and
    // reached the title. No seed is named, so both runs rely on the driver's own choice being the
    // same.
    const std::string script = "monkey 30\nshot played\nquit\nwait Title\nshot again";
    const ProcessResult once = Drive("TextSampler", script);
    ASSERT_EQ(once.exitCode, 0) << once.error;
    const std::string first = Files::Read(folder / "played.png").value();
    // Checked before the second run, so the file can only come from the first.
    EXPECT_TRUE(std::filesystem::exists(folder / "again.png"));
    const ProcessResult twice = Drive("TextSampler", script);
    ASSERT_EQ(twice.exitCode, 0) << twice.error;
    EXPECT_TRUE(Files::Read(folder / "played.png") == first);
}

}  // namespace
}  // namespace Velquor
