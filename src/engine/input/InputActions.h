#pragma once

// Named actions, so that components need not know which key or button stands for them:
//
//   Ref<InputActions> playerControls;    authored as playerControls="InputActions"
//   Listen(playerControls->FindAction("Default", "Open Menu")->OnPerformed, ...);

#include "engine/Engine.h"

namespace Velquor {

/// Shared by everyone who finds it, and enabled from the start.
class InputAction : public Lifetime {
public:
    /// The first of its keys went down.
    Event<> OnPerformed;
    /// The last of them came up, or the action was disabled while held.
    Event<> OnCancelled;

    explicit InputAction(std::vector<std::string> keys) : _keys(std::move(keys)) {}

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsHeld() const { return _isHeld; }

    /// Raises what the keys of this frame call for.
    void Poll();

private:
    void SetHeld(bool held);

    std::vector<std::string> _keys;
    bool _isEnabled = true;
    bool _isHeld = false;
};

class InputActions : public DataAsset {
public:
    /// Empty when the map or the action is unknown.
    Ref<InputAction> FindAction(const std::string& map, const std::string& action) const;

private:
    void Describe(Fields& fields) override;
    void Loaded() override;

    /// Map name, action name, key names.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> maps;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<InputAction>> _actions;
};

}  // namespace Velquor
