/*
 * Turns values into JSON or form fields and back by walking their shapes. Write and Reader::Read
 * switch on the kind of a value and are called again for whatever a container or record holds, so
 * nesting needs no code of its own. Forms take the same way: WriteForm flattens the object that
 * Write gives, and ReadForm builds an object for Read. A Reader holds the expectation and path of
 * one misfit, so each call of the free Read makes a new one.
 */
#include "records/wire/Wire.h"

#include <cstring>

#include "engine/core/Strings.h"

namespace VelquorShared::Wire {
namespace {

namespace Strings = Velquor::Strings;
using Velquor::EnumTable;
using Velquor::Json;
using Kind = Shape::Kind;

// The exact name wins; only then is a name in other letter case or a value spelt in digits tried.
// Digits count only if the table has that value: with entries 0 and 1, "1" is found and "2" is
// not, whereas a JSON number 2 would be kept.
std::optional<int> EnumeratorNamed(const EnumTable& table, std::string_view name) {
    if (const auto value = table.ValueOf(name)) return value;
    for (const EnumTable::Entry& entry : table.Entries()) {
        if (Strings::EqualsIgnoreCase(entry.name, name) || std::to_string(entry.value) == name) return entry.value;
    }
    return std::nullopt;
}

/// Fills a value from JSON. The first misfit ends the walk, and each level adds its step to the path on the way out.
class Reader {
public:
    // The type that each case hands to Store must be the member's own, since Store copies exactly
    // that many bytes to the address.
    bool Read(const Json& json, Slot slot) {
        switch (slot.shape->kind) {
            case Kind::Bool: return Store(json.AsBool(), slot, "true or false");
            case Kind::Int: return Store(json.AsInt(), slot, "a 32-bit integer");
            case Kind::Long: return Store(json.AsLong(), slot, "a 64-bit integer");
            case Kind::Float: return Store(json.AsFloat(), slot, "a 32-bit number");
            case Kind::Double: return Store(json.AsDouble(), slot, "a number");
            case Kind::Date: return Store(DateTime::Parse(json.Text()), slot, "a date");
            case Kind::Enum: return Store(Enumerator(json, slot.shape->enumerators()), slot, "an enumerator");
            case Kind::Text: return ReadString(json, slot);
            case Kind::Optional: return ReadOptional(json, slot);
            case Kind::List: return ReadList(json, slot);
            case Kind::Map: return ReadMap(json, slot);
            case Kind::Record: return ReadRecord(json, slot);
        }
        return false;
    }

    std::string Error() const { return fmt::format("expected {} at ${}", _expected, _path); }

private:
    /// A number without a name is kept: a newer backend may know more values.
    static std::optional<int> Enumerator(const Json& json, const EnumTable& table) {
        return json.IsString() ? EnumeratorNamed(table, json.Text()) : json.AsInt();
    }

    /// Copies bytes, so that an int can stand for any enumeration.
    template <class T>
    bool Store(const std::optional<T>& value, Slot slot, std::string_view expected) {
        // A misfit leaves the value as it was.
        if (!value) return Expected(expected);
        std::memcpy(slot.address, &*value, sizeof(T));
        return true;
    }

    bool ReadString(const Json& json, Slot slot) {
        if (!json.IsString() && !json.IsNull()) return Expected("a text");
        slot.As<std::string>() = json.Text();
        return true;
    }

    bool ReadOptional(const Json& json, Slot slot) {
        // Makes a default item first, so that there is something for the inner read to fill. A
        // null clears the optional, even one that had a start value.
        slot.shape->refill(slot.address, json.IsNull() ? 0 : 1);
        return json.IsNull() || Read(json, slot.shape->item(slot.address, 0));
    }

    bool ReadList(const Json& json, Slot slot) {
        if (!json.IsArray() && !json.IsNull()) return Expected("an array");
        const Json::Array& items = json.Items();
        // The list gets its full size before any slot is taken: a slot is a bare address, which a
        // later growth of the vector would leave dangling. Earlier items are dropped.
        slot.shape->refill(slot.address, items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            if (!Read(items[i], slot.shape->item(slot.address, i))) return Below(fmt::format("[{}]", i));
        }
        return true;
    }

    bool ReadMap(const Json& json, Slot slot) {
        if (!json.IsObject() && !json.IsNull()) return Expected("an object");
        const EnumTable& keys = slot.shape->enumerators();
        slot.shape->refill(slot.address, 0);
        for (const auto& [name, value] : json.Members()) {
            const auto key = EnumeratorNamed(keys, name);
            // An unknown key fails the read, unlike an unknown member of a record. The path then
            // ends at the map, since the key is not added to it.
            if (!key) return Expected("enumerators as names");
            if (!Read(value, slot.shape->entry(slot.address, *key))) return Below("." + keys.NameOf(*key));
        }
        return true;
    }

    // Takes the body in two passes. The plain members must be in place before `derive` computes
    // from them, and the derived ones must come after it, or it would overwrite what the body
    // says. A null leaves the record at its start values.
    bool ReadRecord(const Json& json, Slot slot) {
        if (json.IsNull()) return true;
        if (!json.IsObject()) return Expected("an object");
        if (!ReadMembers(json, slot, false)) return false;
        if (!slot.shape->derive) return true;
        slot.shape->derive(slot.address);
        return ReadMembers(json, slot, true);
    }

    bool ReadMembers(const Json& json, Slot record, bool derived) {
        const Layout& layout = record.shape->layout();
        size_t position = 0;
        for (const auto& [name, value] : json.Members()) {
            // The position counts every name in the body, unknown ones too, and is only a hint.
            // One extra name at the front makes each later search start one member too far on,
            // which costs time but still finds the member.
            const Layout::Member* member = layout.Find(name, position++);
            if (!member || member->isDerived != derived) continue;
            if (!Read(value, member->In(record))) return Below(fmt::format(".{}", member->name));
        }
        return true;
    }

    // Returns false so that a caller can fail in one statement. Only a view of the text is kept,
    // so it has to outlive the reader, as the literals passed here do.
    bool Expected(std::string_view what) {
        _expected = what;
        return false;
    }

    bool Below(const std::string& step) {
        // Steps arrive from the innermost outwards, so each goes in front: "[2]" and then ".Items"
        // make ".Items[2]", which Error shows as "$.Items[2]".
        _path.insert(0, step);
        return false;
    }

    std::string_view _expected;
    std::string _path;
};

// Copies the bytes into an int, the counterpart of Store. Describe asserts that an enumeration has
// the size of an int.
Json WriteEnum(Slot slot) {
    int value = 0;
    std::memcpy(&value, slot.address, sizeof value);
    return value;
}

Json WriteList(Slot slot) {
    Json::Array items(slot.shape->count(slot.address));
    for (size_t i = 0; i < items.size(); ++i) items[i] = Write(slot.shape->item(slot.address, i));
    return items;
}

// Keys go out as enumerator names, although an enumeration as a value goes out as a number.
Json WriteMap(Slot slot) {
    const Shape& shape = *slot.shape;
    Json::Object entries;
    for (size_t i = 0; i < shape.count(slot.address); ++i) {
        entries.emplace_back(shape.enumerators().NameOf(shape.key(slot.address, i)),
                             Write(shape.item(slot.address, i)));
    }
    return entries;
}

// Derived members are written like the others.
Json WriteRecord(Slot slot) {
    Json::Object members;
    for (const Layout::Member& member : slot.shape->layout().Members()) {
        members.emplace_back(member.name, Write(member.In(slot)));
    }
    return members;
}

// The kind is tested first because `layout` is null for all kinds but records.
bool HasNoMembers(Slot slot) {
    return slot.shape->kind == Kind::Record && slot.shape->layout().Members().empty();
}

/// A form's values are all texts. One for a member that holds none is taken as the JSON that it spells.
Json FieldValue(const std::string& text, Slot member) {
    if (member.shape->kind == Kind::Optional) {
        // The item is made only so that its shape can be asked for. ReadOptional refills the
        // optional when the value itself is read.
        member.shape->refill(member.address, 1);
        return FieldValue(text, member.shape->item(member.address, 0));
    }
    if (member.shape->kind == Kind::Text) return Strings::RepairUtf8(text);
    // Lower case lets "True" parse as true. A text that is not JSON stays a string in its own
    // letter case, so an enumerator's name still reaches EnumeratorNamed.
    return Json::Parse(Strings::ToLower(text)).value_or(text);
}

}  // namespace

Json Write(Slot value) {
    switch (value.shape->kind) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Int: return value.As<int>();
        case Kind::Long: return value.As<int64_t>();
        case Kind::Float: return value.As<float>();
        case Kind::Double: return value.As<double>();
        case Kind::Text: return value.As<std::string>();
        case Kind::Date: return value.As<DateTime>().ToIso8601();
        case Kind::Enum: return WriteEnum(value);
        case Kind::Optional:
            // An empty optional becomes null, so its member still appears in the object.
            return value.shape->count(value.address) ? Write(value.shape->item(value.address, 0)) : Json();
        case Kind::List: return WriteList(value);
        case Kind::Map: return WriteMap(value);
        case Kind::Record: return WriteRecord(value);
    }
    return {};
}

FormFields WriteForm(Slot record) {
    const Json object = Write(record);
    FormFields fields;
    for (const auto& [name, value] : object.Members()) {
        // Even an empty list throws, while an absent optional list is null by now and is merely
        // left out.
        if (value.IsArray() || value.IsObject()) throw std::invalid_argument(name + " cannot be a field of a form");
        if (!value.IsNull()) fields.emplace_back(name, value.IsString() ? value.Text() : value.Write());
    }
    return fields;
}

// Reader would accept null for a record and leave it at its start values, so a null body is
// refused here, before the walk. After a failure the target may be partly filled; ReadWith
// discards it.
bool Read(const Json& json, Slot target, std::string* error) {
    if (json.IsNull() && !HasNoMembers(target)) {
        if (error) *error = "the body is empty or null";
        return false;
    }
    Reader reader;
    if (reader.Read(json, target)) return true;
    if (error) *error = reader.Error();
    return false;
}

bool ReadText(std::string_view text, Slot target, std::string* error) {
    // A blank text is treated as null, so it meets the same rule as a null body instead of a
    // parser's error.
    if (text.find_first_not_of(" \t\r\n") == text.npos) return Read(Json(), target, error);
    const auto json = Json::Parse(text, error);
    return json && Read(*json, target, error);
}

// Fields that match no member are dropped before the read. If none match, the object is empty but
// not null, so the read succeeds with the start values.
bool ReadForm(const FormFields& fields, Slot record, std::string* error) {
    Json::Object members;
    for (const auto& [name, text] : fields) {
        if (const Layout::Member* member = record.shape->layout().Find(name)) {
            members.emplace_back(name, FieldValue(text, member->In(record)));
        }
    }
    return Read(members, record, error);
}

}  // namespace VelquorShared::Wire
