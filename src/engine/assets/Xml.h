#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// An element of an XML asset. Safe to load on any thread.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string text;
    /// "file:line".
    std::string location;

    /// The root element of an asset such as "data/Cities.xml". Throws `AssetError`.
    static XmlElement Load(std::string_view assetName);

    /// An attribute's value, or null.
    const std::string* Find(std::string_view attribute) const;
    /// An attribute's value. Fails when there is none.
    const std::string& Get(std::string_view attribute) const;
    /// Throws an `AssetError` that names this element's file and line.
    [[noreturn]] void Fail(std::string_view cause) const;
};

}  // namespace Velquor
