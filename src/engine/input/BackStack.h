#pragma once

// What the back key closes: Escape on a keyboard, the menu button of a headset. Whatever lies over a screen while it is
// open (a popup, a card, a sheet) holds an entry, and the key closes the newest one's layer. While an entry is held the
// key starts no input action, so a menu bound to it opens only when nothing lies on top. Main thread.
//
//   _backEntry = BackStack::Push([this] { Hide(); });    // on showing
//   _backEntry = {};                                     // on hiding; an entry also ends with its holder

#include <functional>
#include <string_view>

namespace Velquor::BackStack {

/// The keys that close the topmost layer.
inline constexpr std::string_view BACK_KEYS[] = {"Escape", "HeadsetMenu"};

/// A layer's place on the stack. Moving it hands the place on; dropping it leaves.
class Entry {
public:
    Entry() = default;
    Entry(Entry&& other) noexcept;
    Entry& operator=(Entry&& other) noexcept;
    ~Entry();

    explicit operator bool() const { return _id != 0; }

private:
    friend Entry Push(std::function<void()> close);
    explicit Entry(unsigned long long id) : _id(id) {}

    unsigned long long _id = 0;
};

/// `close` is asked to close the layer; a layer that must be answered may stay, and keeps its place.
[[nodiscard]] Entry Push(std::function<void()> close);
/// Asks the newest layer to close. False when nothing was open.
bool CloseTopmost();

}  // namespace Velquor::BackStack
