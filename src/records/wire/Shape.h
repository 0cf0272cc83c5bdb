#pragma once

// Describes each member type by a small constant table, so that one reader and one writer serve every record without
// being templates. Only wire/Wire.h and its source file need this.

#include <initializer_list>

#include "records/wire/Record.h"

namespace VelquorShared::Wire {

struct Shape;
class Layout;

/// A value of any member type.
struct Slot {
    template <class T>
    Slot(T& value);
    Slot(void* address, const Shape& shape) : address(address), shape(&shape) {}
    Slot(const Slot&) = default;
    Slot(Slot&) = default;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }

    void* address;
    const Shape* shape;
};

struct Shape {
    enum class Kind { Bool, Int, Long, Float, Double, Text, Date, Enum, Optional, List, Map, Record };

    Kind kind;
    /// Of an enumeration, or of a map's keys.
    const Velquor::EnumTable& (*enumerators)() = nullptr;

    // Containers. An optional is one of at most one item.
    size_t (*count)(void* container) = nullptr;
    /// Drops every item and makes new ones. A map is only ever emptied.
    void (*refill)(void* container, size_t count) = nullptr;
    Slot (*item)(void* container, size_t index) = nullptr;
    int (*key)(void* map, size_t index) = nullptr;
    Slot (*entry)(void* map, int key) = nullptr;

    // Records.
    const Layout& (*layout)() = nullptr;
    void (*derive)(void* record) = nullptr;
};

/// Where a record type keeps its members.
class Layout {
public:
    struct Member {
        std::string_view name;
        std::ptrdiff_t offset;
        const Shape* shape;
        bool isDerived = false;

        Slot In(Slot record) const { return {static_cast<char*>(record.address) + offset, *shape}; }
    };

    template <class Record>
    static const Layout& Of() {
        static const Layout layout = Measure<Record>();
        return layout;
    }

    void Add(std::string_view names, std::initializer_list<Slot> slots);

    const std::vector<Member>& Members() const { return _members; }
    /// Ignores letter case. The search begins at `expected`, since bodies mostly come in the declared order.
    const Member* Find(std::string_view name, size_t expected = 0) const;

private:
    explicit Layout(const void* sample) : _sample(sample) {}

    template <class Record>
    static Layout Measure() {
        Record sample;
        Layout layout(&sample);
        sample.ListMembers(layout);
        if constexpr (requires { Record::DERIVED_MEMBERS; }) layout.MarkDerived(Record::DERIVED_MEMBERS);
        return layout;
    }

    void MarkDerived(std::string_view names);

    /// Valid only while the members are being added.
    const void* _sample;
    std::vector<Member> _members;
};

template <class T>
concept Record = requires(T record, Layout layout) { record.ListMembers(layout); };

template <class T>
struct Of {};

constexpr Shape Describe(Of<bool>) {
    return {Shape::Kind::Bool};
}
constexpr Shape Describe(Of<int>) {
    return {Shape::Kind::Int};
}
constexpr Shape Describe(Of<int64_t>) {
    return {Shape::Kind::Long};
}
constexpr Shape Describe(Of<float>) {
    return {Shape::Kind::Float};
}
constexpr Shape Describe(Of<double>) {
    return {Shape::Kind::Double};
}
constexpr Shape Describe(Of<std::string>) {
    return {Shape::Kind::Text};
}
constexpr Shape Describe(Of<DateTime>) {
    return {Shape::Kind::Date};
}

template <Velquor::NamedEnum E>
constexpr Shape Describe(Of<E>) {
    static_assert(sizeof(E) == sizeof(int));
    return {.kind = Shape::Kind::Enum, .enumerators = Velquor::EnumTableOf<E>};
}

template <class T>
constexpr Shape Describe(Of<std::optional<T>>) {
    using Optional = std::optional<T>;
    return {
        .kind = Shape::Kind::Optional,
        .count = [](void* value) -> size_t { return static_cast<Optional*>(value)->has_value(); },
        .refill = [](void* value,
                     size_t count) { *static_cast<Optional*>(value) = count ? Optional(T()) : Optional(); },
        .item = [](void* value, size_t) { return Slot(**static_cast<Optional*>(value)); },
    };
}

template <class T>
constexpr Shape Describe(Of<std::vector<T>>) {
    using List = std::vector<T>;
    return {
        .kind = Shape::Kind::List,
        .count = [](void* list) { return static_cast<List*>(list)->size(); },
        .refill = [](void* list, size_t count) { *static_cast<List*>(list) = List(count); },
        .item = [](void* list, size_t index) { return Slot((*static_cast<List*>(list))[index]); },
    };
}

template <class Key, class Value>
constexpr Shape Describe(Of<EnumMap<Key, Value>>) {
    using Map = EnumMap<Key, Value>;
    return {
        .kind = Shape::Kind::Map,
        .enumerators = Velquor::EnumTableOf<Key>,
        .count = [](void* map) { return static_cast<Map*>(map)->Entries.size(); },
        .refill = [](void* map, size_t) { static_cast<Map*>(map)->Entries.clear(); },
        .item = [](void* map, size_t index) { return Slot(static_cast<Map*>(map)->Entries[index].second); },
        .key = [](void* map, size_t index) { return static_cast<int>(static_cast<Map*>(map)->Entries[index].first); },
        .entry = [](void* map, int key) { return Slot((*static_cast<Map*>(map))[static_cast<Key>(key)]); },
    };
}

template <Record T>
constexpr Shape Describe(Of<T>) {
    Shape shape{.kind = Shape::Kind::Record, .layout = Layout::Of<T>};
    if constexpr (requires { T::DERIVED_MEMBERS; }) {
        shape.derive = [](void* record) { static_cast<T*>(record)->Derive(); };
    }
    return shape;
}

template <class T>
inline constexpr Shape SHAPE_OF = Describe(Of<T>{});

template <class T>
Slot::Slot(T& value) : Slot(&value, SHAPE_OF<T>) {}

}  // namespace VelquorShared::Wire
