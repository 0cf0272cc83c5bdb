#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;

/// Shows one of several texts, and fades to another at intervals of real time.
class RandomTextSwitcher : public Component {
public:
    void Initialize(std::vector<std::string> texts);
    /// With the entries whose keys are the prefix and a number from 1 to `count`.
    void InitializeFromTable(std::string_view table, std::string_view keyPrefix, int count);
    /// Keeps the text when no other differs from it. Throws without any.
    void ShowRandomText();
    /// Restarts the interval.
    void OnShow() { _lastRandomTextShownAt = Clock::RealTime(); }
    void UpdateText(std::string newText);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    std::string DrawText() const;

    float showTextInterval = 3;
    Ref<TextField> text;
    Ref<CanvasGroup> textGroup;

    std::vector<std::string> _allTexts;
    Sequence _animationSequence;
    std::optional<double> _lastRandomTextShownAt;
};

}  // namespace Velquor
