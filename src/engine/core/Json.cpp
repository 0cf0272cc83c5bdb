/*
 * Reads JSON text into a tree of values and writes such a tree back. `Parse` lets nlohmann's event
 * parser drive a `Builder`, which fills the tree in place from the root down and keeps a stack of
 * the containers still open. `Writer` walks a tree recursively and gathers the text in one string.
 * The accessors look at the variant and answer with none, or with a shared empty value, when the
 * type differs.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>

namespace Velquor {
namespace {

// The reference points either into the variant or at an empty value that lives until the program
// ends, so callers can loop over it without a type check. One into the variant must not be kept
// across a change of the value.
template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

/// Numbers are written here because the library's are not always the shortest, and whole ones end in ".0".
class Writer {
public:
    explicit Writer(bool indented) : _indented(indented) {}

    std::string Run(const Json& value) {
        Write(value);
        // Moves the text out, so a writer serves for a single run.
        return std::move(_text);
    }

private:
    static constexpr size_t INDENT = 2;

    void Write(const Json& value) {
        if (value.IsString()) return WriteString(value.Text());
        if (value.IsArray()) return WriteAll('[', value.Items(), ']');
        if (value.IsObject()) return WriteAll('{', value.Members(), '}');

        if (value.IsBool()) {
            _text += *value.AsBool() ? "true" : "false";
        } else if (value.IsInteger()) {
            // This must come before the general number case, because `IsNumber` holds for integers
            // too. Going through a double would lose digits beyond 2^53.
            _text += std::to_string(*value.AsLong());
        } else if (value.IsNumber() && std::isfinite(*value.AsDouble())) {
            _text += fmt::to_string(*value.AsDouble() + 0.0);  // The sum turns -0 into 0.
        } else {
            _text += "null";
        }
    }

    void Write(const Json::Member& member) {
        WriteString(member.first);
        _text += _indented ? ": " : ":";
        Write(member.second);
    }

    void WriteString(const std::string& text) {
        // With `replace`, invalid UTF-8 does not make the library throw. Valid non-ASCII text
        // stays unescaped.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    template <class Element>
    void WriteAll(char open, const std::vector<Element>& elements, char close) {
        // Indented, [1,2] becomes "[", a break and "1", a comma, a break and "2", then a break and
        // "]". The depth drops before the last break so that the closing bracket lines up with its
        // opening line. An empty container stays "[]" or "{}".
        _text += open;
        ++_depth;
        for (const Element& element : elements) {
            // Comparing addresses finds the first element, even if a later one has an equal value.
            if (&element != &elements.front()) _text += ',';
            BreakLine();
            Write(element);
        }
        --_depth;
        if (!elements.empty()) BreakLine();
        _text += close;
    }

    void BreakLine() {
        if (_indented) _text.append("\n").append(_depth * INDENT, ' ');
    }

    bool _indented;
    size_t _depth = 0;
    std::string _text;
};

}  // namespace

/// Receives the parser's events; their names are the library's.
class Json::Builder {
public:
    Json root;
    std::string error;

    bool null() { return Put(std::monostate()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    // The parser reports integers without a minus sign here. One above the signed range, such as
    // 9223372036854775808, is kept as a double and is then no longer an integer to `IsInteger`.
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(const std::string& text) { return Put(text); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(size_t) { return Open<Array>(); }
    bool start_object(size_t) { return Open<Object>(); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(const std::string& name) {
        // The null holds the place until the value's own event arrives, which `NextPlace` then
        // directs to this last member. Repeated names are all kept.
        std::get<Object>(_open.back()->_value).emplace_back(name, nullptr);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const std::exception&) {
        error = fmt::format("malformed JSON at byte {}", position);
        return false;
    }

private:
    // Saves most objects the first few steps of growing.
    static constexpr size_t EXPECTED_SIZE = 8;

    // Gives the spot for the next value: the root if nothing is open, a new element of the
    // innermost array, or the value of the member that `key` has just added to the innermost
    // object.
    Json& NextPlace() {
        if (_open.empty()) return root;
        if (auto* items = std::get_if<Array>(&_open.back()->_value)) return items->emplace_back();
        return std::get<Object>(_open.back()->_value).back().second;
    }

    template <class T>
    bool Put(const T& value) {
        NextPlace()._value.emplace<T>(value);
        return true;
    }

    template <class Container>
    bool Open() {
        // Returning false stops the parser without a call to `parse_error`, so the message is set
        // here. The outermost container counts as well: 64 may be open at once, and the 65th is
        // refused.
        if (_open.size() == MAX_DEPTH) {
            error = "JSON nested too deeply";
            return false;
        }
        Json& place = NextPlace();
        place._value.emplace<Container>().reserve(EXPECTED_SIZE);
        _open.push_back(&place);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    // The open containers, outermost first. The pointers stay valid because only the innermost
    // container grows, and none of its own elements is open while it does.
    std::vector<Json*> _open;
};

Json::Json(float value) {
    // Widening 0.9f directly would give about 0.89999998. Its shortest text, "0.9", read as a
    // double gives the number that is later written as 0.9.
    const std::string shortest = fmt::to_string(value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), _value.emplace<double>());
}

Json::Json(Array items) : _value(std::in_place_type<Array>, std::move(items)) {}

Json::Json(Object members) : _value(std::in_place_type<Object>, std::move(members)) {}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    // The parser would take a zero byte for the end of the text and overlook what follows.
    if (const size_t zero = text.find('\0'); zero != text.npos) {
        // Positions count from one, so a zero byte at index 4 is reported as byte 5.
        builder.parse_error(zero + 1, {}, {});
    } else if (nlohmann::json::sax_parse(text, &builder)) {
        return std::optional<Json>(std::in_place, std::move(builder.root));
    }
    // On failure the half-built tree is dropped with the builder. On success the caller's `error`
    // is left untouched.
    if (error) *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::Write() const {
    return Writer(false).Run(*this);
}

std::string Json::WriteIndented() const {
    return Writer(true).Run(*this);
}

std::optional<bool> Json::AsBool() const {
    return IsBool() ? std::optional(std::get<bool>(_value)) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    // Goes through `AsLong`, so 2.0 reads as 2, while 2.5 and 3000000000 read as none.
    const auto value = AsLong();
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<int64_t> Json::AsLong() const {
    constexpr double LONG_LIMIT = 0x1p63;
    if (IsInteger()) return std::get<int64_t>(_value);
    const auto value = AsDouble();
    // The limit is exact as a double, and casting a value at or above it would be undefined. NaN
    // fails the first comparison because it differs from itself; infinity fails the second.
    if (!value || *value != std::trunc(*value) || std::abs(*value) >= LONG_LIMIT) return std::nullopt;
    return static_cast<int64_t>(*value);
}

std::optional<float> Json::AsFloat() const {
    const auto value = AsDouble();
    // A double such as 1e300 becomes infinite as a float and so reads as none.
    if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> Json::AsDouble() const {
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(_value));
    return Holds<double>() ? std::optional(std::get<double>(_value)) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    return IsString() ? std::optional(Text()) : std::nullopt;
}

const std::string& Json::Text() const {
    return HeldOrEmpty<std::string>(_value);
}

const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(_value);
}

const Json::Object& Json::Members() const {
    return HeldOrEmpty<Object>(_value);
}

const Json* Json::Find(std::string_view name) const {
    const Object& members = Members();
    // Searches from the back, in time linear in the number of members.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::first);
    return found == members.rend() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    // A shared null lets lookups be chained: if "a" is missing, value["a"]["b"] searches an empty
    // member list and ends here again.
    static const Json missing;
    const Json* found = Find(name);
    return found ? *found : missing;
}

void Json::Set(std::string_view name, Json value) {
    if (!IsObject()) _value.emplace<Object>();
    // With repeated names, this replaces the member that `Find` sees and leaves the earlier ones
    // alone.
    if (const Json* existing = Find(name)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        std::get<Object>(_value).emplace_back(name, std::move(value));
    }
}

void Json::Remove(std::string_view name) {
    if (!IsObject()) return;
    // Erases every member of that name; otherwise an earlier duplicate would come into view once
    // the last is gone.
    std::erase_if(std::get<Object>(_value), [name](const Member& member) { return member.first == name; });
}

void Json::Add(Json item) {
    if (!IsArray()) _value.emplace<Array>();
    std::get<Array>(_value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // The variant's own comparison takes different alternatives as unequal, so 1 and 1.0 need this
    // detour. Two integers skip it and compare exactly.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}

std::ostream& operator<<(std::ostream& stream, const Json& value) {
    return stream << value.Write();
}

}  // namespace Velquor
