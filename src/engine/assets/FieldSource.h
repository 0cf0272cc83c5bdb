#pragma once

#include <functional>

#include "engine/assets/Xml.h"
#include "engine/core/Enum.h"
#include "engine/flow/Ref.h"

namespace Velquor {

class Fields;
class Object;

/// The authored value of one field: a text or an element. Every failure is an `AssetError` with file and line.
class FieldSource {
public:
    /// Finds the object behind "." or "#Name". Only a value inside a scene or template has one.
    using Scope = std::function<Ref<Object>(const FieldSource& reference)>;

    /// A text that stands in `element`. Neither is copied.
    FieldSource(std::string_view text, const XmlElement& element, const Scope* scope = nullptr);
    explicit FieldSource(const XmlElement& element, const Scope* scope = nullptr);

    /// For an element: its `value` attribute, else the text inside it.
    std::string_view Text() const { return _text; }
    bool IsEmpty() const;
    int64_t Integer() const;
    int Enumerator(const EnumTable& table) const;
    /// The numbers of a text, with theme names resolved.
    std::vector<float> Numbers() const;
    std::vector<FieldSource> Words() const;
    /// An element's children; else the text split at commas or, when it has none, into words.
    std::vector<FieldSource> Items() const;
    FieldSource Key() const;
    FieldSource WithoutKey() const;
    Ref<Object> ResolveObject() const;
    /// Sets fields from an element's styles, attributes and children. `skipped` names an attribute to pass over.
    void Fill(const Fields& fields, std::string_view skipped = {}) const;

    const std::string& Location() const { return _element->location; }
    [[noreturn]] void Fail(std::string_view cause) const { _element->Fail(cause); }
    /// Fails with: "text" is not `expected`.
    [[noreturn]] void FailAs(std::string_view expected) const;

private:
    std::vector<FieldSource> Split(std::string_view separators) const;

    std::string_view _text;
    const XmlElement* _element;
    const Scope* _scope;
    bool _isElement;
    bool _hasKey = false;
};

}  // namespace Velquor
