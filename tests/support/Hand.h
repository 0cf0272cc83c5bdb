#pragma once

#include "support/ManualEngine.h"
#include "support/ScreenTarget.h"

namespace Velquor {

/// Works the app as a person would, through real input events and real hit-testing, and runs the frames that takes.
///
///   Hand hand(*this);                          in an `EngineTest`
///   hand.Tap(ScreenTarget::Text("Continue"));
///   hand.Tap("PopupUI.closeButton");
///
/// A target gets a few seconds to appear and come to rest. One that stays hidden, covered or off the screen throws
/// `std::runtime_error`. Points are pixels from the bottom left.
class Hand {
public:
    explicit Hand(ManualEngine& engine) : _engine(engine) {}

    /// A point at which the pointer gets to the target.
    Vec2 Reach(const ScreenTarget& target);
    /// The same, as the screen stands now, without waiting for the target to come or to rest.
    static std::optional<Vec2> ReachNow(const ScreenTarget& target);

    void MoveTo(Vec2 point);
    void Press();
    void Release();
    void TapAt(Vec2 point);
    /// Two taps in a quick row, as the window system tells them apart.
    void DoubleTapAt(Vec2 point);

    void Hover(const ScreenTarget& target) { MoveTo(Reach(target)); }
    void Tap(const ScreenTarget& target) { TapAt(Reach(target)); }
    void DoubleTap(const ScreenTarget& target) { DoubleTapAt(Reach(target)); }
    /// Moves the pointer over a quarter of a second, as a finger would.
    void GlideTo(Vec2 point);
    void DragFrom(Vec2 point, Vec2 distance);
    void Drag(const ScreenTarget& target, Vec2 distance) { DragFrom(Reach(target), distance); }
    /// Away from the user; `Vec2` also turns it sideways, to the right.
    void Wheel(const ScreenTarget& target, float notches) { Wheel(target, Vec2(0, notches)); }
    void Wheel(const ScreenTarget& target, Vec2 notches);

    void Type(std::string text);
    void SetKey(std::string key, bool down);
    void TapKey(const std::string& key);

private:
    ManualEngine& _engine;
};

}  // namespace Velquor
