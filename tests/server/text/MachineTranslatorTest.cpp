/*
 * Checks translation by an outside command in three settings: the default command on real
 * sentences, commands that are missing or misbehave, and a running server. Translate answers with
 * an optional text, and an empty one stands alike for languages it cannot pair, unusable text and
 * a failed command. The last test puts a shell script first in the server's PATH; the script
 * leaves its findings in files, which are read once the server has answered. That test reads
 * /proc, so it needs Linux.
 */
#include "server/text/MachineTranslator.h"

#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/Strings.h"
#include "records/profile/Auth.h"
#include "records/vocabulary/WordExplorer.h"
#include "server/http/Router.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

using namespace std::chrono_literals;

TEST(ServerMachineTranslator, TranslatesBetweenEnglishAndSpanish) {
    const MachineTranslator translator;
    EXPECT_EQ(translator.Translate("I want a coffee with milk.", "en", "es"), "Quiero un café con leche.");
    // Outer spaces, the tab and the final line break do not reach the result, which has single
    // spaces and no line break.
    EXPECT_EQ(translator.Translate("  Mañana\tvisitaré el museo.\n", "es", "en"), "Tomorrow I will visit the museum.");
    // A contraction in the source leaves no space before the full stop.
    EXPECT_EQ(translator.Translate("I'm a student.", "en", "es"), "Soy un estudiante.");
    EXPECT_EQ(translator.Translate("It's my first week, isn't it?", "en", "es"), "Es mi primera semana, no es lo?");

    // The text is only read, as text.
    const TemporaryFolder folder;
    const std::string marker = folder / "marker";
    // The marker's path stands in three forms that a shell would run: a substitution, backticks
    // and a command after a semicolon. Had a shell read the text, the file would exist.
    const auto hostile = translator.Translate(fmt::format("$(touch {0}) `touch {0}`; touch {0}", marker), "en", "es");
    ASSERT_TRUE(hostile);
    // The signs must come through, or the missing marker could also mean that the text was
    // dropped.
    EXPECT_THAT(*hostile, testing::HasSubstr("$("));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ServerMachineTranslator, GivesNothingWhereItCannotTranslate) {
    const MachineTranslator translator;
    const struct {
        std::string text;
        const char* from;
        const char* to;
    } cases[] = {{"I want a coffee.", "en", "ar"},
                 {"أريد الشاي.", "ar", "es"},
                 {"I want a coffee.", "en", "en"},
                 {" \n ", "en", "es"},
                 {std::string(MachineTranslator::LONGEST_TEXT + 1, 'a'), "en", "es"}};
    for (const auto& [text, from, to] : cases) {
        // The message gives the text's size, as the last text is too long to print.
        EXPECT_EQ(translator.Translate(text, from, to), std::nullopt) << from << " " << to << " " << text.size();
    }
}

TEST(ServerMachineTranslator, AFailingCommandIsBoundInTimeAndOutput) {
    const TemporaryFolder folder;
    const std::string hanging = folder / "hanging";
    // The sleep in the background inherits the script's output. Ending the shell alone would leave
    // that output open, and a reader that waits for its end would wait for 30 seconds.
    std::ofstream(hanging) << "#!/bin/sh\nsleep 30 &\nsleep 30\n";
    ::chmod(hanging.c_str(), 0700);

    // Missing, failing, endless and silent for too long.
    for (const std::string program : {"velquor-no-such-translator", "false", "yes", hanging.c_str()}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(MachineTranslator(program, 300ms).Translate("Hello.", "en", "es"), std::nullopt) << program;
        // Two seconds leave room above the limit of 300 ms on a slow machine, yet are far below
        // the script's 30.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << program;
    }
}

// Reads up to the end of the stream and not by the file's size, which is zero for files in /proc.
// A missing file reads as an empty string.
std::string Read(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(ServerMachineTranslator, ATranslationsProcessesHaveNoneOfTheServersFilesNorWhatItSetForItself) {
    if (!LocalServer::IsBuilt()) GTEST_SKIP() << "velquor-server is not built";
    // In place of the translator, a program that says what it was given.
    const TemporaryFolder folder;
    std::ofstream(folder / "apertium")
        << "#!/bin/sh\n"
           "cat >/dev/null\n"
           "for fd in /proc/$$/fd/*; do echo \"$fd $(readlink \"$fd\")\"; done >\"$REPORT.fds\"\n"
           "echo \"${G_SLICE-none}\" >\"$REPORT.slices\"\n"
           "ulimit -n >\"$REPORT.files\"\n"
           "echo \"I will visit\"\n";
    ::chmod((folder / "apertium").c_str(), 0700);
    const std::string report = folder / "report";
    // The script's folder comes before the inherited PATH, so its program is found ahead of an
    // installed one.
    const LocalServer server{
        {.dataDir = folder / "server",
         .fileLimits = std::pair<uint64_t, uint64_t>{256, 2048},
         .environment = {fmt::format("PATH={}:{}", folder.Path().string(), std::getenv("PATH")), "REPORT=" + report}}};

    // Each of the server's sockets closes itself for a program that it starts, its listening one among them.
    httplib::Client idle(server.Address()), client(server.Address());
    // Connections that are kept alive hold their sockets open in the server while its descriptors
    // are listed below.
    idle.set_keep_alive(true);
    client.set_keep_alive(true);
    ASSERT_TRUE(idle.Get("/speech/connect"));
    const auto registered = client.Post("/auth/anonymous/register", R"({"OriginLanguageCode": "en"})", Response::JSON);
    ASSERT_TRUE(registered && registered->status == 200);
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.Process()))) {
        std::error_code error;
        // A descriptor may close between the listing and this call; the path is then empty and the
        // entry is skipped.
        if (!std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:")) continue;
        ++sockets;
        const std::string info =
            Read(fmt::format("/proc/{}/fdinfo/{}", server.Process(), entry.path().filename().string()));
        // The flags are written in octal: "02000002" is O_RDWR with O_CLOEXEC on x86.
        const auto flags = Strings::SplitWords(info.substr(info.find("flags:")))[1];
        EXPECT_NE(std::stoul(flags, nullptr, 8) & O_CLOEXEC, 0u) << entry.path() << " " << flags;
    }
    // The listening socket and the two connections make three.
    EXPECT_GE(sockets, 3);

    const std::string token = FromJson<RegisterAnonymousResponseDto>(registered->body).value().AccessToken;
    const auto translated = client.Post("/wordExplorer/translateWord", {{"Authorization", "Bearer " + token}},
                                        ToJson(TranslateWordDto{"es", "en", "visitaré"}), Response::JSON);
    ASSERT_TRUE(translated);
    // The script writes its reports before its translation, so they are complete once this answer
    // is here.
    ASSERT_EQ(translated->status, 200) << translated->body;
    EXPECT_EQ(FromJson<TranslateWordResponseDto>(translated->body).value().WordTranslated, "I will visit");

    // The standard three and the shell's own, none of the server's; nor its slices, nor its raised limit.
    const std::string descriptors = Read(report + ".fds");
    EXPECT_THAT(descriptors, testing::Not(testing::HasSubstr("socket:")));
    EXPECT_THAT(descriptors, testing::Not(testing::HasSubstr((folder / "server").string())));
    // This also shows that the report was written: the two checks before it would pass on an empty
    // text.
    EXPECT_THAT(descriptors, testing::HasSubstr("/dev/null"));
    EXPECT_EQ(Read(report + ".slices"), "none\n");
    EXPECT_EQ(Read(report + ".files"), "256\n");
}

}  // namespace
}  // namespace Velquor::Server
