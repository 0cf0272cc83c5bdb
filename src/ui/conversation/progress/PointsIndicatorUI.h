#pragma once

#include "ui/conversation/ConversationFollower.h"
namespace VelquorShared {
struct PointsEarnedEventDto;
}

namespace Velquor {

class ExcellenceIndicatorUI;
class FadeUI;
class TextLocalizationFixer;

/// Counts up to the points of a turn, with badges for what was excellent about it, and fades away again.
class PointsIndicatorUI : public ConversationFollower {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override { FitToScreen(); }
    void Bind(ConversationController& conversation) override;

    /// Larger and a little lower on a tall screen.
    void FitToScreen();
    void HandlePointsEarned(const VelquorShared::PointsEarnedEventDto& points);
    void ShowAmount(int amount);

    Ref<TextLocalizationFixer> pointsAmountText;
    Ref<Object> excellenceContainer;
    Ref<ExcellenceIndicatorUI> fluencyExcellenceUI;
    Ref<ExcellenceIndicatorUI> vocabularyExcellenceUI;
    Ref<Object> wrapper;

    Vec3 _wrapperScale{1};
    float _wrapperY = 0;
    std::optional<bool> _fitsTallScreen;
    Ref<FadeUI> _fadeUi;
    Tween _count;
    Tween _timeout;
};

}  // namespace Velquor
