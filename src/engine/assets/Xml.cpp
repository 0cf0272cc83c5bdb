/*
 * Parses an XML asset with pugixml and copies it into XmlElement values, which need neither the
 * parser's document nor the text afterwards. Converter walks the nodes in document order and
 * counts lines as it goes, so each element gets its location in a single pass over the text, and
 * Fail puts that location before the cause.
 */
#include "engine/assets/Xml.h"

#include <pugixml.hpp>

#include "engine/core/AssetFiles.h"

namespace Velquor {
namespace {

// Bounds the recursion of Convert. The root has depth 0, so 101 levels pass.
constexpr int DEEPEST_NESTING = 100;

class Converter {
public:
    Converter(std::string_view file, std::string_view text) : _file(file), _text(text) {}

    /// Offsets must not decrease from call to call.
    std::string LocationOf(size_t offset) {
        // An offset before the last one counts as the last one, and one past the end as the end.
        offset = std::clamp(offset, _offset, _text.size());
        _line += std::count(_text.begin() + _offset, _text.begin() + offset, '\n');
        _offset = offset;
        return fmt::format("{}:{}", _file, _line);
    }

    XmlElement Convert(pugi::xml_node node, int depth) {
        // The location is taken before the children are converted, which keeps the offsets rising.
        // Only the first piece of text directly inside the element is kept.
        XmlElement element{
            .name = node.name(), .text = node.child_value(), .location = LocationOf(node.offset_debug())};
        if (depth > DEEPEST_NESTING) element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, so it is caught here.
            if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is set twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

private:
    std::string_view _file;
    std::string_view _text;
    size_t _offset = 0;
    int64_t _line = 1;
};

}  // namespace

XmlElement XmlElement::Load(std::string_view assetName) {
    const std::string text = AssetFiles::Read(assetName);
    Converter converter(assetName, text);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw AssetError(fmt::format("{}: {}", converter.LocationOf(result.offset), result.description()));
    return converter.Convert(document.document_element(), 0);
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Get(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail(fmt::format("{} needs \"{}\"", name, attribute));
    return *value;
}

void XmlElement::Fail(std::string_view cause) const {
    throw AssetError(fmt::format("{}: {}", location, cause));
}

}  // namespace Velquor
