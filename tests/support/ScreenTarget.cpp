/*
 * Finds what a target means on the present screen and where it can be seen. A target is an object,
 * words that name one, or text on show; `Find` resolves the first two through `NamedObjects` and
 * the last through `FindText`. Both give matches with an area in screen pixels, and what cannot be
 * seen is left out. Everything is looked up afresh at each call.
 */
#include "support/ScreenTarget.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "engine/render/Camera.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {
namespace {

void CollectActive(Ref<Object> object, std::vector<Ref<Object>>& objects) {
    // An inactive object hides its whole branch, so its children are not visited. Parents come
    // before their children in the result.
    if (!object->IsActive()) return;
    objects.push_back(object);
    for (const Ref<Object>& child : object->Children()) CollectActive(child, objects);
}

std::vector<Ref<Object>> ActiveObjects() {
    std::vector<Ref<Object>> objects;
    for (const Ref<Object>& root : Scenes::Roots()) CollectActive(root, objects);
    return objects;
}

// The last step must be the object's own name, while the steps before it may skip ancestors.
// "Root/Button" thus fits a Button in a Panel in Root. The steps are a copy, as they are used up
// on the way, and must not be empty.
bool HasPath(Ref<Object> object, std::vector<std::string> steps) {
    if (object->Name() != steps.back()) return false;
    for (; object && !steps.empty(); object = object->Parent()) {
        if (object->Name() == steps.back()) steps.pop_back();
    }
    return steps.empty();
}

std::optional<Rect> AreaInWorld(const Object& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(object.Position());
    // An object outside any canvas is a point without size, and counts only in front of the camera
    // and within the screen.
    return point.z > 0 && UiSpace::Screen().Contains(point) ? std::optional(Rect{point, {}}) : std::nullopt;
}

/// A container counts as visible only while something in it is.
std::optional<Rect> AreaOf(const Object& object) {
    const bool isOnCanvas = static_cast<bool>(object.FindInParents<Canvas>());
    const std::optional<Rect> own = isOnCanvas ? UiSpace::VisibleScreenRect(object) : std::nullopt;
    // Inactive graphics are searched too, so a container whose graphics are all switched off does
    // not pass for one that never had any.
    if (!object.FindInChildren<Graphic>(Inactive::Include)) return isOnCanvas ? own : AreaInWorld(object);

    std::optional<Rect> drawn;
    for (const Ref<Graphic>& graphic : object.FindAllInChildren<Graphic>()) {
        const auto area = graphic->IsRunning() ? UiSpace::VisibleScreenRect(*graphic->Self()) : std::nullopt;
        // One visible graphic is enough to give the container its own area. Without an area of its
        // own, it gets the union of its visible graphics.
        if (area && own) return own;
        if (area) drawn = drawn ? drawn->Union(*area) : area;
    }
    return drawn;
}

/// Where the first line of a range of characters is seen.
std::optional<Rect> AreaOfCharacters(TextField& field, int first, int count) {
    const std::optional<Rect> visible = UiSpace::VisibleScreenRect(*field.Self());
    // The whole range must have been revealed: with 4 characters showing, a range of 2 from index
    // 3 ends at 5 and is not found.
    if (!visible || !field.IsRunning() || field.Alpha() <= 0 || first + count > field.MaxVisibleCharacters()) return {};

    const auto characters = std::span(field.Info().Characters()).subspan(first, count);
    std::optional<Rect> area;
    for (const CharacterInfo& character : characters) {
        // A box around two lines could have its middle where none of these characters are.
        if (character.lineNumber != characters.front().lineNumber) break;
        const Rect cell = Rect::FromCorners(UiSpace::LocalToScreen(*field.Self(), character.BottomLeft()),
                                            UiSpace::LocalToScreen(*field.Self(), character.TopRight()));
        area = area ? area->Union(cell) : cell;
    }
    if (!area) return std::nullopt;
    // The part cut off by clipping is taken away. If the characters lie wholly outside the visible
    // area, that area stands in for them.
    return area->Overlaps(*visible) ? area->Intersection(*visible) : visible;
}

bool IsInsideWord(const TextLayout& layout, int index) {
    return std::ranges::any_of(layout.Words(), [index](const WordInfo& word) {
        // Both ends of a word are outside it: for a word of 8 characters at index 0, index 4 is
        // inside, but 0 and 8 are not.
        return index > word.firstCharacterIndex && index < word.firstCharacterIndex + word.characterCount;
    });
}

}  // namespace

ScreenTarget ScreenTarget::Text(std::string text) {
    ScreenTarget target(std::move(text));
    target._isText = true;
    return target;
}

std::vector<ScreenTarget::Match> ScreenTarget::Find() const {
    if (_isText) return FindText();
    std::vector<Match> matches;
    for (const Ref<Object>& object : NamedObjects()) {
        // A field can point to an inactive object, so this is checked here as well.
        if (const auto area = object->IsActive() ? AreaOf(*object) : std::nullopt) matches.push_back({object, *area});
    }
    return matches;
}

std::vector<Ref<Object>> ScreenTarget::NamedObjects() const {
    if (_object) return {_object};
    const std::vector<std::string> steps = Strings::Split(_words, "/");
    const std::vector<std::string> member = Strings::Split(_words, ".");
    // The words are tried both as a path and as "Type.field". An unknown type leaves this null,
    // which no component matches.
    const TypeInfo* type = member.size() == 2 ? TypeInfo::Find(member[0]) : nullptr;

    std::vector<Ref<Object>> named;
    for (const Ref<Object>& object : ActiveObjects()) {
        if (!steps.empty() && HasPath(object, steps)) named.push_back(object);
        for (const auto& component : object->Components()) {
            if (&component->Type() != type) continue;
            const Fields fields = component->ListFields();
            // A wrong field name throws, but only once an active object has a component of that
            // type.
            if (!fields.Has(member[1]))
                throw std::runtime_error(fmt::format("{} has no field {}", member[0], member[1]));
            if (const Ref<Object> target = fields.TargetOf(member[1])) named.push_back(target);
        }
    }
    return named;
}

std::vector<ScreenTarget::Match> ScreenTarget::FindText() const {
    std::vector<Match> whole;
    std::vector<Match> parts;
    const int length = Utf16::Length(_words);
    for (const Ref<TextField>& field : Scenes::FindAll<TextField>()) {
        const std::string text = field->PlainText();
        int first = length > 0 ? Utf16::IndexOf(text, _words) : -1;
        // Both ends of the match must fall on word boundaries, so "Play" is not found in
        // "Playing". The search then goes on one place further along, and the first match that
        // passes is the field's only one.
        while (first >= 0 && (IsInsideWord(field->Info(), first) || IsInsideWord(field->Info(), first + length))) {
            first = Utf16::IndexOf(text, _words, first + 1);
        }
        if (const auto area = first < 0 ? std::nullopt : AreaOfCharacters(*field, first, length)) {
            (text == _words ? whole : parts).push_back({field->Self(), *area});
        }
    }
    // Fields that say exactly these words come before those that merely contain them.
    whole.insert(whole.end(), parts.begin(), parts.end());
    return whole;
}

std::vector<ScreenTarget::Match> ScreenTarget::All() {
    std::vector<Match> matches;
    for (const Ref<Object>& object : ActiveObjects()) {
        // Unlike `Find`, this leaves out hidden objects and those that are on no canvas.
        if (object->IsHidden() || !object->FindInParents<Canvas>()) continue;
        if (const auto area = AreaOf(*object)) matches.push_back({object, *area});
    }
    return matches;
}

std::vector<std::string> ScreenTarget::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<TextField>& field : Scenes::FindAll<TextField>()) {
        // A text that is still being revealed is returned only as far as it shows. With nothing
        // revealed the range is empty, has no area, and the field is left out.
        const int shown = std::min(field->CharacterCount(), field->MaxVisibleCharacters());
        if (AreaOfCharacters(*field, 0, shown)) texts.push_back(Utf16::Substring(field->PlainText(), 0, shown));
    }
    return texts;
}

}  // namespace Velquor
