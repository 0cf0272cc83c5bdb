#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Button;
class InputField;
class ScrollView;
class TextField;

/// The developer console on the screen: the latest log lines, a button for each command, and a line to type in.
class DebugConsoleUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override;
    void LateUpdate() override;

    void ListCommands();
    void ShowEntries();
    void Submit(const std::string& line);

    Ref<ScrollView> logView;
    Ref<TextField> lineTemplate;
    Ref<Object> commandList;
    Ref<Button> commandTemplate;
    Ref<InputField> input;
    Ref<Button> clearButton;
    Ref<Button> closeButton;
    /// By `LogType`.
    std::vector<Color> lineColors;

    std::vector<Ref<TextField>> _lines;
    bool _isStale = true;
};

}  // namespace Velquor
