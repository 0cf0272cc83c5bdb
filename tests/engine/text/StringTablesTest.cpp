/*
 * Reads string tables out of XML files and checks the merged keys, the fallbacks and the reported
 * gaps, first over the shipped tables and then over a small group written here. The last test
 * follows a change of locale through to the text of a label.
 */
#include "engine/text/StringTables.h"

#include "engine/text/LocalizedText.h"
#include "engine/text/TextField.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::HasSubstr;

class StringTablesTest : public EngineTest {};

TEST_F(StringTablesTest, EveryShippedEntryIsCompleteInEveryLocale) {
    EXPECT_THAT(StringTables::Locales(), testing::IsSupersetOf({"en", "es", "ar"}));
    for (const std::string& problem : StringTables::FindProblems()) ADD_FAILURE() << problem;
}

TEST_F(StringTablesTest, MergesFilesFallsBackAndReportsWhatIsIncomplete) {
    WriteAsset("strings/Shop/b.xml", R"(<Strings><String key="Tea" en="Again" es="" ar=""/>
                                                 <String key="Cake" en="{n} cakes" es="tartas"/></Strings>)");
    WriteAsset("strings/Shop/a.xml",
               R"(<Strings><String key="Tea" en="Tea" es="Té" ar="شاي" context="A drink"/></Strings>)");
    // The key has no quoted value on the second line, so parsing must fail at c.xml:2 while the
    // other two files still load.
    WriteAsset("strings/Shop/c.xml", "<Strings>\n<String key=</Strings>");
    ExpectError("strings/Shop/c.xml:2");

    EXPECT_THAT(StringTables::Keys("Shop"), testing::ElementsAre("Tea", "Cake"));
    EXPECT_FALSE(StringTables::HasLocale("context"));
    EXPECT_THAT(
        StringTables::FindProblems(),
        testing::IsSupersetOf({HasSubstr("Tea is already in strings/Shop/a.xml"), HasSubstr("c.xml:2"),
                               HasSubstr("Cake has no text in ar"), HasSubstr("Cake lacks a placeholder in es")}));

    EXPECT_FALSE(StringTables::SelectLocale("xx"));
    ASSERT_TRUE(StringTables::SelectLocale("ar"));
    EXPECT_EQ(StringTables::Get("Shop", "Tea"), "شاي");
    // Cake has no Arabic text, so the English one comes back, with its placeholder left in place
    // because no argument was given.
    EXPECT_EQ(StringTables::Get("Shop", "Cake"), "{n} cakes");
    // Arguments go in with a single pass: the value of n looks like a placeholder itself but is
    // not replaced again, which would give "2 cakes".
    EXPECT_EQ(StringTables::Get("Shop", "Cake", {{"n", "{m}"}, {"m", "2"}}), "{m} cakes");

    ExpectError("Missing string Shop/Coffee");
    EXPECT_EQ(StringTables::Get("Shop", "Coffee"), "Coffee");
}

TEST_F(StringTablesTest, ALabelFollowsTheLocaleAlsoWhenItWasHidden) {
    const Ref<Object> label = Object::Create("Label");
    const Ref<TextField> field = label->Add<TextField>();
    const Ref<LocalizedText> localized = label->Add<LocalizedText>();
    std::vector<std::string> written;
    Listen(localized->OnTextUpdated, [&] { written.push_back(field->Text()); });

    localized->SetEntry("Sample", "Greeting", {{"name", "Ana"}});
    StringTables::SelectLocale("es");
    EXPECT_FALSE(field->IsRightToLeft());
    // The switch to Arabic happens while the label is hidden, so its text must be written once on
    // activation, as the third entry.
    label->SetActive(false);
    StringTables::SelectLocale("ar");
    label->SetActive(true);
    EXPECT_THAT(written, testing::ElementsAre("Hello, Ana!", "¡Hola, Ana!", "مرحبًا يا Ana!"));
    EXPECT_TRUE(field->IsRightToLeft());
}

}  // namespace
}  // namespace Velquor
