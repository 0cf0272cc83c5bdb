#pragma once

// A JSON value whose objects keep the order of their members.
//
//   Json event = Json::Object{{"name", "start"}, {"tags", Json::Array{1, 2}}};
//   event.Set("volume", 0.9f);
//   Files::WriteAtomically(path, event.Write());
//
//   const std::optional<Json> read = Json::Parse(text);
//   const int count = (*read)["stats"]["count"].AsInt().value_or(0);
//
// Reading never throws: a missing member is null, and a value of another type reads as none.

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velquor {

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// Deeper text is refused, so nothing that walks a parsed value can run out of stack.
    static constexpr size_t MAX_DEPTH = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : _value(static_cast<int64_t>(value)) {}
    /// Is written in its shortest 32-bit form: 0.9f as 0.9.
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array items);
    Json(Object members);
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    /// None for malformed text, invalid UTF-8 or too deep a nesting; `error` then says which, without quoting the text.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    /// On one line. Invalid UTF-8 is repaired, and a number that is not finite becomes null.
    std::string Write() const;
    std::string WriteIndented() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    /// Written without a fraction or an exponent.
    bool IsInteger() const { return Holds<int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    std::optional<bool> AsBool() const;
    /// None also for a number with a fraction, or one that does not fit.
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsLong() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;

    /// Each is empty for a value of another type.
    const std::string& Text() const;
    const Array& Items() const;
    const Object& Members() const;

    /// Of members with the same name, the last one counts.
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    /// Replaces a member in its place or appends it. A value that is no object becomes one.
    void Set(std::string_view name, Json value);
    void Remove(std::string_view name);
    /// A value that is no array becomes one.
    void Add(Json item);

    /// Numbers compare by value, objects member by member in order.
    bool operator==(const Json& other) const;

private:
    class Builder;

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

std::ostream& operator<<(std::ostream& stream, const Json& value);

}  // namespace Velquor
