#pragma once

#include "progression/summary/levels/LevelChangeModalUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class ButtonUI;
class RankInfoUI;
class TextField;

/// Asks about a proposed skill rank: a first one, a higher one or a lower one. The summary itself never opens it.
class RankChangeUI : public LevelChangeModalUI {
public:
    void OnShowRankChange(const ProfileLanguageSkillRankChangeGameDto& proposal);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Respond(RankChangeResponseType response);

    Ref<Object> containerInitialRanking;
    Ref<Object> containerPromotion;
    Ref<Object> containerDemotion;
    Ref<ButtonUI> buttonInitialRankingConfirm;
    Ref<ButtonUI> buttonPromotionAccept;
    Ref<ButtonUI> buttonPromotionReject;
    Ref<ButtonUI> buttonDemotionAccept;
    Ref<ButtonUI> buttonDemotionReject;
    Ref<RankInfoUI> rankInfoInitialRanking;
    Ref<RankInfoUI> rankInfoPromotion;
    Ref<TextField> rankPromotionDescriptionText;

    int _rankChangeId = 0;
};

}  // namespace Velquor
