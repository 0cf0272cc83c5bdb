/*
 * Declares the transcript cell that spreads one session summary over six badges.
 */
#pragma once

#include "ui/transcript/cells/ChatBaseCellUI.h"

namespace Velquor {

// Names are enough here because the members are only Refs; the .cpp includes the full types before
// calling them.
class LabelWithShadowUI;
class RankIconUI;
class RatingDisplayUI;
class SessionDurationDisplayUI;
class StarRatingSimpleControllerUI;

/// The results of a finished session, below its messages.
class ChatSessionSummaryInfoUI : public ChatBaseCellUI {
private:
    void Describe(Fields& fields) override;
    void OnInitialize(const ChatCellContext& context) override;

    Ref<StarRatingSimpleControllerUI> starRatingController;
    Ref<RankIconUI> rankIconUI;
    Ref<LabelWithShadowUI> scoreText;
    Ref<RatingDisplayUI> fluencyRatingUI;
    Ref<RatingDisplayUI> vocabularyRatingUI;
    Ref<SessionDurationDisplayUI> sessionDurationUI;
};

}  // namespace Velquor
