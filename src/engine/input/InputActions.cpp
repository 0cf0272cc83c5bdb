#include "engine/input/InputActions.h"

#include "engine/input/BackStack.h"
#include "engine/input/Input.h"

namespace Velquor {

VQ_REGISTER(InputActions);

namespace {

constexpr int BEFORE_INPUT = -1;
constexpr int AFTER_INPUT = 1;

std::vector<Ref<InputAction>> allActions;
/// At the start of the frame, since the key that ends typing belongs to the text field too.
bool wasTyping = false;
/// A back key went down in this frame and closed what lay on top, so it starts no action.
bool wasBackKeyTaken = false;

bool IsPressedForAction(std::string_view key) {
    return Input::WasPressed(key) && !(wasTyping && Input::IsKeyboardKey(key));
}

void PollActions() {
    wasBackKeyTaken = std::ranges::any_of(BackStack::BACK_KEYS, IsPressedForAction) && BackStack::CloseTopmost();
    std::erase(allActions, nullptr);
    // A handler may load further actions.
    for (const Ref<InputAction>& action : std::vector(allActions)) {
        if (action) action->Poll();
    }
}

const FrameHook NOTE_TYPING(FramePhase::Input, [] { wasTyping = Input::IsTextInputOn(); }, BEFORE_INPUT);
const FrameHook POLL_ACTIONS(FramePhase::Input, PollActions, AFTER_INPUT);

bool StartsAction(const std::string& key) {
    return IsPressedForAction(key) && !(wasBackKeyTaken && std::ranges::count(BackStack::BACK_KEYS, key) > 0);
}

}  // namespace

void InputAction::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (!enabled) SetHeld(false);
}

void InputAction::Poll() {
    if (!_isEnabled) return;
    const auto isDown = [](const std::string& key) { return Input::IsHeld(key); };
    SetHeld(_isHeld ? std::ranges::any_of(_keys, isDown) : std::ranges::any_of(_keys, StartsAction));
}

void InputAction::SetHeld(bool held) {
    if (std::exchange(_isHeld, held) != held) (held ? OnPerformed : OnCancelled).Raise();
}

Ref<InputAction> InputActions::FindAction(const std::string& map, const std::string& action) const {
    const auto found = _actions.find({map, action});
    return found == _actions.end() ? nullptr : found->second.get();
}

void InputActions::Describe(Fields& fields) {
    VQ_FIELDS(fields, maps);
}

void InputActions::Loaded() {
    for (const auto& [map, actions] : maps) {
        for (const auto& [name, keys] : actions) {
            const auto& action = _actions[{map, name}] = std::make_unique<InputAction>(keys);
            allActions.emplace_back(action.get());
        }
    }
}

}  // namespace Velquor
