/*
 * Gives the fields of an object a table through which XML sets them and other code checks and
 * copies them. Set looks up a name and runs the ReadField of the member's type, which may fill
 * nested fields in the same way. Slots point straight at the members, so a table must not be used
 * after its object is gone. For a copy, CopyFrom has to come first, and Retarget then moves the
 * references into the copied tree.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/Theme.h"
#include "engine/core/AssetFiles.h"

namespace Velquor {
namespace {

template <int SIZE>
glm::vec<SIZE, float> ReadVector(const FieldSource& source) {
    const std::vector<float> numbers = source.Numbers();
    if (numbers.size() != 1 && numbers.size() != SIZE) source.FailAs(fmt::format("one number or {}", SIZE));
    glm::vec<SIZE, float> vector;
    // The remainder spreads a single number: "2" gives 2, 2, 2 for a Vec3.
    for (int index = 0; index < SIZE; ++index) vector[index] = numbers[index % numbers.size()];
    return vector;
}

/// Reads "time value, time value, ...".
template <class Key>
std::vector<Key> ReadKeys(const FieldSource& source) {
    // Without a comma, Items would split "0.5 1" into two items of one word each, so a single key
    // is taken whole.
    const bool isOneKey = source.Text().find(',') == std::string_view::npos && !source.Text().empty();
    std::vector<Key> keys;
    for (const FieldSource& item : isOneKey ? std::vector{source} : source.Items()) {
        const std::vector<FieldSource> words = item.Words();
        if (words.size() != 2) item.FailAs("a time and a value");
        auto& [time, value] = keys.emplace_back();
        ReadField(time, words[0]);
        ReadField(value, words[1]);
    }
    // Equal times pass, as only a step backwards breaks the order.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) source.FailAs("in order of time");
    return keys;
}

}  // namespace

// `names` is the text of all the macro's arguments. With "fadeTime, _tint" and index 1, the loop
// cuts through the first comma and the next step drops " _", which leaves "tint".
std::string_view Fields::Slot::Name() const {
    std::string_view list = names;
    for (int skipped = 0; skipped < index; ++skipped) list.remove_prefix(list.find(',') + 1);
    list.remove_prefix(list.find_first_not_of(" _"));
    return list.substr(0, list.find_first_of(", "));
}

void Fields::Set(std::string_view name, const FieldSource& source) const {
    const Slot* slot = Find(name);
    if (!slot) {
        std::vector<std::string_view> known;
        for (const Slot& other : _slots) known.push_back(other.Name());
        source.Fail(fmt::format("unknown field \"{}\"; there are: {}", name, fmt::join(known, ", ")));
    }
    try {
        slot->type->read(slot->member, source);
    } catch (const std::exception& error) {
        // An error from another asset gets this place in front.
        const std::string_view file = std::string_view(source.Location()).substr(0, source.Location().rfind(':'));
        // An error that already names this file, say from a nested field, has the closer place and
        // passes unchanged.
        if (std::string_view(error.what()).starts_with(file)) throw;
        source.Fail(fmt::format("{}: {}", name, error.what()));
    }
}

Ref<Object> Fields::TargetOf(std::string_view name) const {
    const Slot* slot = Find(name);
    return slot ? slot->type->target(slot->member) : nullptr;
}

std::vector<std::string> Fields::Missing() const {
    std::vector<std::string> names;
    for (const Slot& slot : _slots) {
        // Optional fields have no isSet and so never count as missing.
        if (slot.isSet && !slot.isSet(slot.member)) names.emplace_back(slot.Name());
    }
    return names;
}

const char* Fields::FirstMissingText() const {
    const auto missing =
        std::ranges::find_if(_slots, [](const Slot& slot) { return slot.isSet && !slot.isSet(slot.member); });
    if (missing != _slots.end() && missing->missingText) return missing->missingText;
    // This text also comes back when nothing is missing, so the result does not tell whether a
    // field is.
    return _missingText;
}

void Fields::CopyFrom(const Fields& original) const {
    for (size_t index = 0; index < _slots.size(); ++index) {
        // Slots are paired by position and assigned without a check of type, so both tables must
        // describe the same class with the same fields in the same order. at() throws when the
        // original has fewer.
        _slots[index].type->assign(_slots[index].member, original._slots.at(index).member);
    }
}

void Fields::Retarget(const CopyLookup& lookup) const {
    for (const Slot& slot : _slots) slot.type->retarget(slot.member, lookup);
}

void Fields::AddSlot(const Slot& slot) {
    constexpr size_t USUAL_MOST = 16;
    if (_slots.empty()) _slots.reserve(USUAL_MOST);
    _slots.push_back(slot);
}

const Fields::Slot* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_slots, name, &Slot::Name);
    return found == _slots.end() ? nullptr : &*found;
}

void ReadField(bool& value, const FieldSource& source) {
    if (source.Text() != "true" && source.Text() != "false") source.FailAs("true or false");
    value = source.Text() == "true";
}

void ReadField(float& value, const FieldSource& source) {
    const std::vector<float> numbers = source.Numbers();
    if (numbers.size() != 1) source.FailAs("a number");
    value = numbers.front();
}

void ReadField(double& value, const FieldSource& source) {
    // The value passes through a float, so only about seven digits survive.
    float number = 0;
    ReadField(number, source);
    value = number;
}

void ReadField(std::string& value, const FieldSource& source) {
    value = source.Text();
}

void ReadField(Vec2& value, const FieldSource& source) {
    value = ReadVector<2>(source);
}

void ReadField(Vec3& value, const FieldSource& source) {
    value = ReadVector<3>(source);
}

void ReadField(Vec4& value, const FieldSource& source) {
    value = ReadVector<4>(source);
}

void ReadField(Quat& value, const FieldSource& source) {
    value = FromEuler(ReadVector<3>(source));
}

void ReadField(Color& value, const FieldSource& source) {
    const auto color = Theme::TryGetColor(source.Text());
    if (!color) source.FailAs("a colour");
    value = *color;
}

void ReadField(Insets& value, const FieldSource& source) {
    const std::vector<float> numbers = source.Numbers();
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) source.FailAs("one, two or four numbers");
    // The remainder repeats the numbers: "4 8" gives 4, 8, 4, 8, and "5" gives 5 four times.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadField(Curve& value, const FieldSource& source) {
    value.keys = ReadKeys<Curve::Key>(source);
}

void ReadField(Gradient& value, const FieldSource& source) {
    value.stops = ReadKeys<Gradient::Stop>(source);
}

void ReadField(LayerMask& value, const FieldSource& source) {
    // Words apply from left to right onto an empty mask, so their order matters: "* -Water" is the
    // default mask without Water, but "-Water *" is the whole default mask.
    value.bits = 0;
    for (const FieldSource& word : source.Words()) {
        const std::string_view name = word.Text();
        if (name == "*") {
            value = LayerMask();
        } else if (name.starts_with('-')) {
            value.bits &= ~LayerMask::Only(Layers::Index(name.substr(1))).bits;
        } else {
            value.bits |= LayerMask::Only(Layers::Index(name)).bits;
        }
    }
}

}  // namespace Velquor
