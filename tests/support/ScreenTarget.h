#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Something on the screen, as a test or a journey names it.
class ScreenTarget {
public:
    struct Match {
        Ref<Object> object;
        /// In pixels from the bottom left.
        Rect area;
    };

    /// An object's name, a path such as "Popup/Close" whose steps may skip levels, or "Component.field" for the object
    /// that a component's reference points at.
    ScreenTarget(std::string name) : _words(std::move(name)) {}
    ScreenTarget(const char* name) : _words(name) {}
    ScreenTarget(Ref<Object> object) : _words(object->Path()), _object(object) {}
    /// The fields that show this text and then, word by word, those that contain it.
    static ScreenTarget Text(std::string text);

    /// What is visible now: active, on the screen, not masked off and not wholly transparent. It may be covered.
    std::vector<Match> Find() const;
    bool IsVisible() const { return !Find().empty(); }
    std::string ToString() const { return _isText ? '"' + _words + '"' : _words; }

    /// Every visible object of the interface, parents first.
    static std::vector<Match> All();
    /// The texts on the screen, for the message of a failure.
    static std::vector<std::string> VisibleTexts();

private:
    std::vector<Ref<Object>> NamedObjects() const;
    std::vector<Match> FindText() const;

    std::string _words;
    bool _isText = false;
    Ref<Object> _object;
};

}  // namespace Velquor
