#pragma once

// Reading the XML below assets/server/. Whatever is missing or malformed throws `AssetError` with file and line.

#include <pugixml.hpp>

#include "engine/core/Enum.h"
#include "server/content/Line.h"

namespace Velquor::Server {

class ContentFile {
public:
    using Node = pugi::xml_node;

    explicit ContentFile(std::string name);

    Node Root() const { return _document.document_element(); }
    [[noreturn]] void Fail(Node node, std::string_view problem) const;

    Node Child(Node node, const char* name) const;
    std::string Text(Node node, const char* attribute) const;
    double Number(Node node, const char* attribute) const;
    int Integer(Node node, const char* attribute) const { return static_cast<int>(Number(node, attribute)); }
    float Factor(Node node, const char* attribute) const { return static_cast<float>(Number(node, attribute)); }
    /// From one attribute for each language.
    Line ReadLine(Node node) const;

    template <NamedEnum E>
    E Choice(Node node, std::string_view name) const {
        const auto value = ParseEnum<E>(name);
        if (!value) Fail(node, fmt::format("unknown name {}", name));
        return *value;
    }

    /// These two accept a missing attribute.
    static std::optional<std::string> OptionalText(Node node, const char* attribute);
    static std::vector<std::string> Keys(Node node, const char* attribute);

private:
    std::string _name;
    std::string _text;
    pugi::xml_document _document;
};

}  // namespace Velquor::Server
