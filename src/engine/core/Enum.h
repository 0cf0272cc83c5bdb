#pragma once

// Enumerations that know their names at run time, for assets, logs and the wire.
//
//   VQ_ENUM(Season, Spring, Summer, Autumn = 5, Winter);      at namespace scope
//   VQ_MEMBER_ENUM(ButtonType, Default, Switch);              inside a class
//
// Explicit values must be integer literals.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// The enumerators of one enumeration, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Reads a list such as "A, B = 5, C". The text must outlive the table.
    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The enumerator's name, or the number in digits when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace Velquor

#define VQ_ENUM(Name, ...)                                         \
    enum class Name;                                               \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name { __VA_ARGS__ }

#define VQ_MEMBER_ENUM(Name, ...)                                         \
    enum class Name;                                                      \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    enum class Name { __VA_ARGS__ }
