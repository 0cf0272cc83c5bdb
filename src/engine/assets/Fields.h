#pragma once

// The fields that XML may set.
//
//   void FadeUI::Describe(Fields& fields) {
//       VQ_REQUIRED(fields, alphaGroup);               empty at creation: "FadeUI is missing required references"
//       VQ_REQUIRED_AS(fields, "FadeUI lacks its tint", tintGroup);   one group of fields with its own text
//       VQ_FIELDS(fields, fadeTime, tint, options);    a leading "_" is not part of the name
//   }
//
// A field is set by an attribute, or by a child element of its name:
//   bool, integers, float, string, named enumerations, Vec2/3/4, Quat (Euler angles), Color, Insets, Curve, Gradient
//   Ref<Object>, Ref<a component>   "#Name" (the nearest object of that name), "#Name/Inner", "." or a template's name
//   Ref<a data asset>               its name
//   Ref<T>, shared_ptr<T>           a name for the static `T::LoadAsset(std::string_view)`
//   optional<T>                     as T; an empty text gives none, as it does for references
//   vector<T>                       words (or comma-separated items) in an attribute, or one child element for each
//   map<K, V>                       child elements with a `key`, and a `value` or the fields of V
//   a struct with `void Describe(Fields&)`   the element's attributes and children
// For any other type, declare `void ReadField(T&, const FieldSource&)` in its namespace.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldSource.h"
#include "engine/math/Curve.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace Velquor {

/// Finds the counterpart of an object or component in a copy. Gives null for one outside the copied tree.
using CopyLookup = std::function<Lifetime*(LifeHandle)>;

class Fields {
public:
    template <class... T>
    void Add(const char* names, T&... members) {
        int index = 0;
        (AddSlot({names, index++, &members, &TYPE<T>, nullptr}), ...);
    }

    template <class... T>
    void Require(const char* names, T&... members) {
        int index = 0;
        (AddSlot({names, index++, &members, &TYPE<T>, &IsSet<T>}), ...);
    }

    /// Required fields whose absence has its own text, such as a base class's own references when a subclass reports
    /// its own apart. The first missing field in the order of declaration decides the text.
    template <class... T>
    void RequireAs(const char* missingText, const char* names, T&... members) {
        int index = 0;
        (AddSlot({names, index++, &members, &TYPE<T>, &IsSet<T>, missingText}), ...);
    }

    /// Replaces the whole text of the error for a missing required field outside a group.
    void SetMissingText(const char* text) { _missingText = text; }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Fails for an unknown name or a bad value.
    void Set(std::string_view name, const FieldSource& source) const;
    /// The object that a reference field points at, directly or through a component.
    Ref<Object> TargetOf(std::string_view name) const;
    /// The names of the required fields that are empty.
    std::vector<std::string> Missing() const;
    const char* MissingText() const { return _missingText; }
    /// The text for the first missing required field: its group's, else `MissingText()`. Null when that is null too.
    const char* FirstMissingText() const;
    void CopyFrom(const Fields& original) const;
    void Retarget(const CopyLookup& lookup) const;

private:
    struct Type {
        void (*read)(void* member, const FieldSource& source);
        void (*assign)(void* member, const void* original);
        void (*retarget)(void* member, const CopyLookup& lookup);
        Ref<Object> (*target)(const void* member);
    };

    struct Slot {
        const char* names;
        int index;
        void* member;
        const Type* type;
        bool (*isSet)(const void* member);
        const char* missingText = nullptr;

        std::string_view Name() const;
    };

    template <class T>
    static const Type TYPE;

    template <class T>
    static bool IsSet(const void* member) {
        const T& value = *static_cast<const T*>(member);
        if constexpr (requires { value.empty(); }) {
            return !value.empty();
        } else {
            return static_cast<bool>(value);
        }
    }

    void AddSlot(const Slot& slot);
    const Slot* Find(std::string_view name) const;

    std::vector<Slot> _slots;
    const char* _missingText = nullptr;
};

#define VQ_FIELDS(fields, ...) (fields).Add(#__VA_ARGS__, __VA_ARGS__)
#define VQ_REQUIRED(fields, ...) (fields).Require(#__VA_ARGS__, __VA_ARGS__)
#define VQ_REQUIRED_AS(fields, missingText, ...) (fields).RequireAs(missingText, #__VA_ARGS__, __VA_ARGS__)

template <class T>
concept DescribedStruct = requires(T value, Fields& fields) { value.Describe(fields); };

template <class T>
concept LoadedByName = requires(std::string_view name) { T::LoadAsset(name); };

void ReadField(bool& value, const FieldSource& source);
void ReadField(float& value, const FieldSource& source);
void ReadField(double& value, const FieldSource& source);
void ReadField(std::string& value, const FieldSource& source);
/// One number stands for all of a vector's components.
void ReadField(Vec2& value, const FieldSource& source);
void ReadField(Vec3& value, const FieldSource& source);
void ReadField(Vec4& value, const FieldSource& source);
void ReadField(Quat& value, const FieldSource& source);
void ReadField(Color& value, const FieldSource& source);
void ReadField(Insets& value, const FieldSource& source);
void ReadField(Curve& value, const FieldSource& source);
void ReadField(Gradient& value, const FieldSource& source);
void ReadField(LayerMask& value, const FieldSource& source);

template <std::integral T>
void ReadField(T& value, const FieldSource& source) {
    const int64_t number = source.Integer();
    if (!std::in_range<T>(number)) source.FailAs("a number in range");
    value = static_cast<T>(number);
}

template <NamedEnum E>
void ReadField(E& value, const FieldSource& source) {
    value = static_cast<E>(source.Enumerator(EnumTableOf<E>()));
}

template <DescribedStruct T>
void ReadField(T& value, const FieldSource& source) {
    Fields fields;
    value.Describe(fields);
    source.Fill(fields);
}

template <class T>
void ReadField(Ref<T>& value, const FieldSource& source) {
    if (source.Text().empty()) {
        value = nullptr;
    } else if constexpr (LoadedByName<T>) {
        value = T::LoadAsset(source.Text());
    } else if constexpr (std::is_same_v<T, Object>) {
        value = source.ResolveObject();
    } else {
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            value = DataAsset::Load(source.Text()).As<T>();
        } else {
            value = source.ResolveObject()->template Find<T>();
        }
        if (!value) source.FailAs("a " + TypeNameOf(typeid(T)));
    }
}

template <class T>
    requires LoadedByName<std::remove_const_t<T>>
void ReadField(std::shared_ptr<T>& value, const FieldSource& source) {
    value = nullptr;
    if (!source.Text().empty()) value = T::LoadAsset(source.Text());
}

template <class T>
void ReadField(std::optional<T>& value, const FieldSource& source) {
    value.reset();
    if (!source.IsEmpty()) ReadField(value.emplace(), source);
}

template <class T>
void ReadField(std::vector<T>& value, const FieldSource& source) {
    value.clear();
    for (const FieldSource& item : source.Items()) ReadField(value.emplace_back(), item);
}

template <class K, class V, class Less>
void ReadField(std::map<K, V, Less>& value, const FieldSource& source) {
    value.clear();
    for (const FieldSource& item : source.Items()) {
        K key{};
        ReadField(key, item.Key());
        if (value.contains(key)) item.Key().FailAs("a unique key");
        ReadField(value[key], item.WithoutKey());
    }
}

/// Points the references inside a value at their counterparts in a copy.
template <class T>
void RetargetField(T& value, const CopyLookup& lookup) {
    if constexpr (requires { typename T::Target; }) {
        if (Lifetime* copy = lookup(value.Handle())) value = T(dynamic_cast<T::Target*>(copy), copy->Handle());
    } else if constexpr (DescribedStruct<T>) {
        Fields fields;
        value.Describe(fields);
        fields.Retarget(lookup);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (auto& entry : value) RetargetField(entry.second, lookup);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) RetargetField(*value, lookup);
    } else if constexpr (requires { value.emplace_back(); }) {
        for (auto& item : value) RetargetField(item, lookup);
    }
}

template <class T>
const Fields::Type Fields::TYPE = {
    [](void* member, const FieldSource& source) { ReadField(*static_cast<T*>(member), source); },
    [](void* member, const void* original) { *static_cast<T*>(member) = *static_cast<const T*>(original); },
    [](void* member, const CopyLookup& lookup) { RetargetField(*static_cast<T*>(member), lookup); },
    [](const void* member) -> Ref<Object> {
        const T& value = *static_cast<const T*>(member);
        if constexpr (std::is_same_v<T, Ref<Object>>) return value;
        if constexpr (requires { value.Get()->Self(); }) {
            if (value) return value->Self();
        }
        return {};
    },
};

}  // namespace Velquor
