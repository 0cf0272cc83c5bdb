#include "server/http/FormData.h"

#include <gtest/gtest.h>

namespace Velquor::Server {
namespace {

constexpr std::string_view TYPE = "multipart/form-data; boundary=x";

std::string Part(std::string_view name, std::string_view content) {
    return "--x\r\nContent-Disposition: form-data; name=\"" + std::string(name) + "\"\r\n\r\n" + std::string(content) +
           "\r\n";
}

TEST(ServerFormData, PartsComeOutByteForByte) {
    // Line breaks, NULs and the boundary itself where it does not start a line are all content.
    const std::string binary("\r\n\0\r\n-\r\nab--x--\r\n\r\n\xff", 20);
    const std::string body = Part("Language", "en-US") + Part("File", binary) + Part("Empty", "") + "--x--";
    for (std::string whole : {body, body + "\r\n", body + "\r\nepilogue"}) {
        const char* memory = whole.data();
        FormFields fields;
        std::optional<std::string> file;
        ASSERT_TRUE(FormData::Read(TYPE, std::move(whole), fields, file));
        EXPECT_EQ(fields, (FormFields{{"Language", "en-US"}, {"Empty", ""}}));
        EXPECT_EQ(file, binary);
        // Not a copy: the body's own memory.
        EXPECT_EQ(file->data(), memory);
    }
}

TEST(ServerFormData, BrokenFormsAreRefused) {
    const std::string good = Part("Language", "en-US") + "--x--";
    const std::pair<std::string_view, std::string> cases[] = {
        {TYPE, Part("Language", "en-US")},                                   // no closing boundary
        {TYPE, "--x\r\nbroken"},                                             // a head that never ends
        {TYPE, "--x\r\nContent-Disposition: form-data\r\n\r\nen\r\n--x--"},  // a part without a name
        {TYPE, "text first\r\n" + good},                                     // not starting with a boundary
        {"multipart/form-data", good},                                       // no boundary
        {"multipart/form-data; boundary=", good},                            // an empty one
        {TYPE,
         "--x\r\nContent-Disposition: form-data; name=\"File\"\r\nContent-Type: message/rfc822\r\n\r\n"
         "Subject: a\r\n\r\nb\r\n--x--"},  // a part that would be parsed
    };
    for (const auto& [type, body] : cases) {
        FormFields fields;
        std::optional<std::string> file;
        EXPECT_FALSE(FormData::Read(type, body, fields, file)) << body;
    }
}

TEST(ServerFormData, AFormWithMorePartsThanAnyIsRefusedUnparsed) {
    // A boundary that does not start a line delimits nothing.
    const std::string three = Part("A", "1") + Part("B", "a--x") + Part("File", "2") + "--x--\r\n";
    EXPECT_EQ(FormData::CountParts(TYPE, three), 3u);
    EXPECT_EQ(FormData::CountParts("multipart/form-data; boundary=\"x\"", three), 3u);
    EXPECT_EQ(FormData::CountParts("multipart/form-data; boundary=y", three), 0u);
    EXPECT_EQ(FormData::CountParts("multipart/form-data", three), 0u);
    for (const size_t largest : {2u, 3u}) {
        FormFields fields;
        std::optional<std::string> file;
        EXPECT_EQ(FormData::Read(TYPE, three, fields, file, largest), largest == 3) << largest;
    }
}

TEST(ServerFormData, AFormWhosePartsWouldBeTakenApartInTurnOrHaveLongHeadsIsRefusedUnparsed) {
    // The parser would make an object of every line of a head, and of every part of a part that is a multipart.
    const auto form = [](std::string_view head) {
        return "--x\r\nContent-Disposition: form-data; name=\"File\"\r\n" + std::string(head) +
               "\r\n--c\r\n\r\na\r\n--c\r\n\r\nb\r\n--c--\r\n\r\n--x--\r\n";
    };
    std::string longHead;
    for (int line = 0; line < 16; ++line) longHead += "a: b\r\n";
    for (const std::string& head : {std::string("Content-Type: multipart/mixed; boundary=c\r\n"),
                                    std::string("CONTENT-TYPE : Multipart/Mixed; boundary=c\r\n"),
                                    std::string("Content-Type:\r\n\tmultipart/mixed; boundary=c\r\n"),
                                    std::string("Content-Type: message/rfc822\r\n"), longHead}) {
        EXPECT_GT(FormData::CountParts(TYPE, form(head)), FormData::LARGEST_PARTS) << head;
    }
    // What a part's other fields say of multiparts and messages does not count, nor does a head as long as it may be.
    longHead.resize(longHead.size() - std::string_view("a: b\r\n").size());
    for (const std::string& head :
         {std::string("Content-Type: audio/ogg; codecs=opus\r\nX-Note: a multipart message\r\n"), longHead}) {
        const std::string body = form(head);
        EXPECT_EQ(FormData::CountParts(TYPE, body), 1u) << head;
        FormFields fields;
        std::optional<std::string> file;
        EXPECT_TRUE(FormData::Read(TYPE, body, fields, file)) << head;
    }
}

}  // namespace
}  // namespace Velquor::Server
