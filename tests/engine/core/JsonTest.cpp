/*
 * Checks how Json writes, reads and refuses values. Reading never throws on a misfit but gives
 * none, and a parse error describes the fault without repeating the text.
 */
#include "engine/core/Json.h"

namespace Velquor {
namespace {

TEST(Json, WritesInOrderWithShortestNumbers) {
    Json json = Json::Object{{"z", 1}, {"a", Json::Array{0.9f, 1.0f, 0.1, NAN, true, nullptr}}, {"gone", 0}};
    json.Set("text", "é\"\n\xFF");
    // This is 2^53 + 1, which a double cannot hold, so integers must not pass through one. Setting
    // a key again keeps its place.
    json.Set("z", std::optional<int64_t>(9'007'199'254'740'993));
    json.Remove("gone");
    EXPECT_EQ(json.Write(), R"({"z":9007199254740993,"a":[0.9,1,0.1,null,true,null],"text":"é\"\n�"})");
    EXPECT_EQ(Json::Parse("{\"a\":[1],\"b\":{}}")->WriteIndented(), "{\n  \"a\": [\n    1\n  ],\n  \"b\": {}\n}");
}

TEST(Json, AMisfitReadsAsNone) {
    const Json json = Json::Parse(R"({"n":1,"n":2.0,"half":0.5,"big":3e9,"huge":1e39,"text":"7"})").value();
    // The last of two equal keys wins, and 2.0 counts as an integer.
    EXPECT_EQ(json["n"].AsInt(), 2);
    EXPECT_EQ(json["big"].AsLong(), 3'000'000'000);
    for (const char* name : {"half", "big", "huge", "text", "missing"}) EXPECT_FALSE(json[name].AsInt()) << name;
    // 1e39 is valid JSON but above the largest float, about 3.4e38.
    EXPECT_FALSE(json["huge"].AsFloat());
    EXPECT_TRUE(json["text"]["deeper"].Items().empty());
}

TEST(Json, RefusesBadTextWithoutQuotingIt) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Parse(nested(Json::MAX_DEPTH)));

    // The explicit length keeps the zero byte and what follows it in the string.
    const std::string cases[] = {"",           R"({"a":"secret)", "[\"secret\xFF\"]", R"("\ud83d")", "{} secret",
                                 {"{}\0x", 4}, "1e999",           nested(100'000)};
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("JSON"), testing::Not(testing::HasSubstr("secret"))));
    }
}

}  // namespace
}  // namespace Velquor
