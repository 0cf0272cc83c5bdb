/*
 * Loads one XML asset and turns its nodes into typed values, throwing where a required piece is
 * absent or malformed. Text builds on OptionalText, and the readers of numbers and lines build on
 * Text. The source is kept beside the parsed document so that Fail can work out a line number.
 */
#include "server/content/ContentFile.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Strings.h"

namespace Velquor::Server {

// Fields are initialised in the order of their declaration, so _name is ready when Read takes it.
ContentFile::ContentFile(std::string name) : _name(std::move(name)), _text(AssetFiles::Read(_name)) {
    const auto result = _document.load_buffer(_text.data(), _text.size());
    if (!result) throw AssetError(fmt::format("{}: {} at byte {}", _name, result.description(), result.offset));
}

void ContentFile::Fail(Node node, std::string_view problem) const {
    const auto line = std::ranges::count(std::string_view(_text).substr(0, node.offset_debug()), '\n') + 1;
    throw AssetError(fmt::format("{}:{}: {}", _name, line, problem));
}

ContentFile::Node ContentFile::Child(Node node, const char* name) const {
    if (!node.child(name)) Fail(node, fmt::format("{} lacks <{}>", node.name(), name));
    return node.child(name);
}

std::string ContentFile::Text(Node node, const char* attribute) const {
    const auto text = OptionalText(node, attribute);
    if (!text) Fail(node, fmt::format("{} lacks {}", node.name(), attribute));
    return *text;
}

double ContentFile::Number(Node node, const char* attribute) const {
    const auto number = Strings::ParseDouble(Text(node, attribute));
    if (!number) Fail(node, fmt::format("{} is no number", attribute));
    return *number;
}

Line ContentFile::ReadLine(Node node) const {
    Line line;
    for (const char* language : Line::LANGUAGES) line.texts[language] = Text(node, language);
    return line;
}

// An empty attribute counts as missing, so Text rejects it too.
std::optional<std::string> ContentFile::OptionalText(Node node, const char* attribute) {
    const std::string text = node.attribute(attribute).value();
    return text.empty() ? std::nullopt : std::optional(text);
}

std::vector<std::string> ContentFile::Keys(Node node, const char* attribute) {
    return Strings::SplitWords(node.attribute(attribute).value());
}

}  // namespace Velquor::Server
