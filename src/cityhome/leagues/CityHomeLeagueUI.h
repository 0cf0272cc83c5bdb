#pragma once

#include "cityhome/CityHomeTabUI.h"

namespace Velquor {

class ScrollView;

/// The League tab. It keeps the league data fresh while it shows; the blocks inside it fill themselves from that data.
class CityHomeLeagueUI : public CityHomeTabUI {
public:
    static constexpr float UPDATE_INTERVAL = 15;

    CityHomeLeagueUI() : CityHomeTabUI(CityHomeBottomMenuUI::State::League) {}

    Task<> ResetScrollPosition();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Update() override;
    void Shown() override;
    Task<> HandleFollowingChanged();

    Ref<ScrollView> scrollRect;
    Ref<Object> scrollContent;

    bool _isFirstShow = true;
    double _lastUpdateRequestTime = 0;
};

}  // namespace Velquor
