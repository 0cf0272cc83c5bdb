#include "server/text/MachineTranslator.h"

#include <sys/stat.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

using namespace std::chrono_literals;

TEST(ServerMachineTranslator, TranslatesBetweenEnglishAndSpanish) {
    const MachineTranslator translator;
    EXPECT_EQ(translator.Translate("I want a coffee with milk.", "en", "es"), "Quiero un café con leche.");
    EXPECT_EQ(translator.Translate("  Mañana\tvisitaré el museo.\n", "es", "en"), "Tomorrow I will visit the museum.");
    // A contraction in the source leaves no space before the full stop.
    EXPECT_EQ(translator.Translate("I'm a student.", "en", "es"), "Soy un estudiante.");
    EXPECT_EQ(translator.Translate("It's my first week, isn't it?", "en", "es"), "Es mi primera semana, no es lo?");

    // The text is only read, as text.
    const TemporaryFolder folder;
    const std::string marker = folder / "marker";
    const auto hostile = translator.Translate(fmt::format("$(touch {0}) `touch {0}`; touch {0}", marker), "en", "es");
    ASSERT_TRUE(hostile);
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
        EXPECT_EQ(translator.Translate(text, from, to), std::nullopt) << from << " " << to << " " << text.size();
    }
}

TEST(ServerMachineTranslator, AFailingCommandIsBoundInTimeAndOutput) {
    const TemporaryFolder folder;
    const std::string hanging = folder / "hanging";
    std::ofstream(hanging) << "#!/bin/sh\nsleep 30 &\nsleep 30\n";
    ::chmod(hanging.c_str(), 0700);

    // Missing, failing, endless and silent for too long.
    for (const std::string program : {"velquor-no-such-translator", "false", "yes", hanging.c_str()}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(MachineTranslator(program, 300ms).Translate("Hello.", "en", "es"), std::nullopt) << program;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << program;
    }
}

}  // namespace
}  // namespace Velquor::Server
