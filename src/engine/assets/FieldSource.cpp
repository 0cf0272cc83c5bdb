/*
 * Interprets one authored value, a text or a whole XML element, as numbers, names, lists, objects
 * or a set of fields. Splitting a value gives further sources that keep its element, so an error
 * in one word still reports the place. Fill hands attributes and children to Fields, whose readers
 * come back here for the parts. A source holds only views and pointers, so the text and element
 * must outlive it.
 */
#include "engine/assets/FieldSource.h"

#include <charconv>

#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/assets/Theme.h"

namespace Velquor {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

// An empty `value` attribute still wins over the text inside the element.
std::string_view ValueOf(const XmlElement& element) {
    const std::string* value = element.Find("value");
    return value ? *value : element.text;
}

}  // namespace

FieldSource::FieldSource(std::string_view text, const XmlElement& element, const Scope* scope)
    : _text(text), _element(&element), _scope(scope), _isElement(false) {}

FieldSource::FieldSource(const XmlElement& element, const Scope* scope)
    : _text(ValueOf(element)), _element(&element), _scope(scope), _isElement(true) {}

// An element without text counts as given when it has attributes or children, so an optional
// struct filled that way is not taken for none.
bool FieldSource::IsEmpty() const {
    return _text.empty() && (!_isElement || (_element->attributes.empty() && _element->children.empty()));
}

int64_t FieldSource::Integer() const {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(_text.begin(), _text.end(), number);
    if (error == std::errc() && end == _text.end()) return number;
    constexpr float LARGEST_NAMED = 1e9f;
    const auto named = Theme::TryGetNumber(_text);
    // NaN fails the comparison with its truncated value, as it is unequal even to itself, and the
    // limit keeps infinity and huge values out of the cast.
    if (!named || *named != std::trunc(*named) || std::abs(*named) > LARGEST_NAMED) FailAs("a whole number");
    return static_cast<int64_t>(*named);
}

int FieldSource::Enumerator(const EnumTable& table) const {
    // Files may write `TopLeft` as "top-left".
    const auto plain = [](std::string_view name) {
        std::string letters;
        for (const unsigned char letter : name) {
            if (letter != '-') letters += static_cast<char>(std::tolower(letter));
        }
        return letters;
    };
    // The exact name goes first, so two names that differ only in case or hyphens can both be
    // reached.
    if (const auto exact = table.ValueOf(_text)) return *exact;
    std::vector<std::string_view> names;
    for (const EnumTable::Entry& entry : table.Entries()) {
        if (plain(entry.name) == plain(_text)) return entry.value;
        names.push_back(entry.name);
    }
    FailAs(fmt::format("one of {}", fmt::join(names, ", ")));
}

std::vector<float> FieldSource::Numbers() const {
    std::vector<float> numbers;
    for (const FieldSource& word : Words()) {
        const auto number = Theme::TryGetNumber(word._text);
        if (!number) word.FailAs("a number");
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<FieldSource> FieldSource::Words() const {
    return Split(BLANKS);
}

std::vector<FieldSource> FieldSource::Items() const {
    // "0 1, 2 3" gives the two items "0 1" and "2 3", while "0 1 2" gives three.
    if (!_isElement || _element->children.empty()) return _text.find(',') == _text.npos ? Words() : Split(",");
    std::vector<FieldSource> items;
    for (const XmlElement& child : _element->children) items.emplace_back(child, _scope);
    return items;
}

FieldSource FieldSource::Key() const {
    if (!_isElement) FailAs("an element with a key");
    return {_element->Get("key"), *_element, _scope};
}

FieldSource FieldSource::WithoutKey() const {
    FieldSource value = *this;
    // Makes Fill pass over the `key` attribute, unless the fields include one of that name.
    value._hasKey = true;
    return value;
}

Ref<Object> FieldSource::ResolveObject() const {
    if (_text != "." && !_text.starts_with('#')) return Templates::Load(_text);
    if (!_scope) FailAs("a template; objects can be named only inside a scene or template");
    return (*_scope)(*this);
}

void FieldSource::Fill(const Fields& fields, std::string_view skipped) const {
    if (!_isElement) FailAs("an element with fields");

    const std::string* styles = fields.Has("style") ? nullptr : _element->Find("style");
    if (styles) {
        // Styles are set first, so a later style overrides an earlier one, and the element's own
        // attributes and children override both. Style values carry no scope, so "#Name" fails in
        // them.
        for (const FieldSource& name : FieldSource(*styles, *_element).Words()) {
            const XmlElement* style = Theme::FindStyle(name._text);
            if (!style) name.FailAs("a style");
            for (const auto& [field, value] : style->attributes) {
                if (field != "name") fields.Set(field, {value, *_element});
            }
        }
    }
    for (const auto& [field, value] : _element->attributes) {
        // The addresses are compared so that `style` is skipped only when it was read as a list of
        // styles above.
        if (field == skipped || &value == styles || (_hasKey && field == "key" && !fields.Has(field))) continue;
        fields.Set(field, {value, *_element, _scope});
    }
    for (const XmlElement& child : _element->children) fields.Set(child.name, FieldSource(child, _scope));
}

void FieldSource::FailAs(std::string_view expected) const {
    Fail(fmt::format("\"{}\" is not {}", _text, expected));
}

std::vector<FieldSource> FieldSource::Split(std::string_view separators) const {
    std::vector<FieldSource> parts;
    // "a, b ,c" gives a, b and c. "a,,b" gives an empty middle part, but a comma at the end adds
    // none.
    for (size_t start = _text.find_first_not_of(BLANKS); start != _text.npos;) {
        const size_t end = _text.find_first_of(separators, start);
        const std::string_view part = _text.substr(start, end - start);
        parts.emplace_back(part.substr(0, part.find_last_not_of(BLANKS) + 1), *_element, _scope);
        start = end == _text.npos ? end : _text.find_first_not_of(BLANKS, end + 1);
    }
    return parts;
}

}  // namespace Velquor
