/*
 * Turns the text of an attribute into a change of one Object, through a table that pairs each
 * attribute name with a function. Most entries parse the text with Read and call one setter, while
 * anchors, positions, insets and layers have functions of their own. The order of the table
 * matters, because TreeLoader applies attributes in it and later entries build on what earlier
 * ones left in the object.
 */
#include "engine/assets/ObjectAttribute.h"

#include "engine/assets/Fields.h"

namespace Velquor {
namespace {

// An axis on which min and max differ is stretched. On the y axis 0 is the bottom and 1 the top.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr AnchorPreset ANCHOR_PRESETS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

template <class T>
T Read(const FieldSource& source) {
    T value{};
    ReadField(value, source);
    return value;
}

// One flag per axis, from an exact comparison: stretch-top, {0, 1} to {1, 1}, gives (true, false).
glm::bvec2 StretchedAxes(const Object& object) {
    return glm::notEqual(object.AnchorMin(), object.AnchorMax());
}

// The pivot goes where the anchor is, and a stretched axis fills its span whatever size a template gave it.
void SetAnchor(Object& object, const FieldSource& value) {
    const auto preset = std::ranges::find(ANCHOR_PRESETS, value.Text(), &AnchorPreset::name);
    if (preset == std::end(ANCHOR_PRESETS)) value.FailAs("an anchor such as top-left, stretch or stretch-bottom");
    object.SetAnchors(preset->min, preset->max);
    // The midpoint serves both kinds of preset: top-left gives (0, 1), and stretch-top gives (0.5,
    // 1).
    object.SetPivot((preset->min + preset->max) / 2.f);
    // Has to follow SetAnchors, since StretchedAxes reads the new anchors. The mix picks per axis:
    // under stretch-top a size delta of (200, 40) becomes (0, 40).
    object.SetSizeDelta(glm::mix(object.SizeDelta(), Vec2(0), StretchedAxes(object)));
    object.SetAnchoredPosition(Vec2(0));
}

void SetPosition(Object& object, const FieldSource& value) {
    const std::vector<float> numbers = value.Numbers();
    if (numbers.size() != 2 && numbers.size() != 3) value.FailAs("two or three numbers");
    // With two numbers the local z stays as it was.
    if (numbers.size() == 3) object.SetLocalZ(numbers[2]);
    object.SetAnchoredPosition({numbers[0], numbers[1]});
}

void SetInset(Object& object, const FieldSource& value) {
    const auto inset = Read<Insets>(value);
    const glm::bvec2 stretched = StretchedAxes(object);
    if (!glm::any(stretched)) value.Fail("an inset needs a stretched anchor");
    // The upper offsets count inwards as negative. Under stretch-top, left 10 and right 20 set the
    // x offsets to 10 and -20, and both y offsets keep their values.
    object.SetOffsets(glm::mix(object.OffsetMin(), Vec2(inset.left, inset.bottom), stretched),
                      glm::mix(object.OffsetMax(), -Vec2(inset.right, inset.top), stretched));
}

void SetLayer(Object& object, const FieldSource& value) {
    try {
        object.SetLayerRecursively(Layers::Index(value.Text()));
    } catch (const std::exception& error) {
        value.Fail(error.what());
    }
}

using Value = const FieldSource&;

// The anchor presets reset pivot, size and position, so they stand before the entries that set
// those. Width and height follow size and replace one axis each: a size of 100 by 50 with a width
// of 80 ends as 80 by 50. The inset needs the final anchors, so it comes after all three anchor
// entries.
constexpr ObjectAttribute ATTRIBUTES[] = {
    {"active", [](Object& object, Value value) { object.SetActive(Read<bool>(value)); }},
    {"tag", [](Object& object, Value value) { object.SetTag(Read<std::string>(value)); }},
    {"layer", SetLayer},
    {"anchor", SetAnchor},
    {"anchorMin", [](Object& object, Value value) { object.SetAnchors(Read<Vec2>(value), object.AnchorMax()); }},
    {"anchorMax", [](Object& object, Value value) { object.SetAnchors(object.AnchorMin(), Read<Vec2>(value)); }},
    {"pivot", [](Object& object, Value value) { object.SetPivot(Read<Vec2>(value)); }},
    {"size", [](Object& object, Value value) { object.SetSizeDelta(Read<Vec2>(value)); }},
    {"width", [](Object& object, Value value) { object.SetSizeDelta({Read<float>(value), object.SizeDelta().y}); }},
    {"height", [](Object& object, Value value) { object.SetSizeDelta({object.SizeDelta().x, Read<float>(value)}); }},
    {"pos", SetPosition},
    {"inset", SetInset},
    {"rotation", [](Object& object, Value value) { object.SetLocalRotation(Read<Quat>(value)); }},
    {"scale", [](Object& object, Value value) { object.SetLocalScale(Read<Vec3>(value)); }},
};

}  // namespace

std::span<const ObjectAttribute> ObjectAttribute::All() {
    return ATTRIBUTES;
}

// The result points into the constant table, so it never goes stale.
const ObjectAttribute* ObjectAttribute::Find(std::string_view name) {
    const auto found = std::ranges::find(ATTRIBUTES, name, &ObjectAttribute::name);
    return found == std::end(ATTRIBUTES) ? nullptr : found;
}

}  // namespace Velquor
