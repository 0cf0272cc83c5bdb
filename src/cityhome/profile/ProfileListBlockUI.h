#pragma once

#include "engine/Engine.h"
#include "records/progress/Statistics.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class TextField;

/// What the profile's two short lists share: a few rows from the statistics, and a button that leads to all of them.
/// The template is based on cityhome/profile/ListBlock. A subclass's `Describe` and `Created` call these.
class ProfileListBlockUI : public Component {
protected:
    static constexpr int PREVIEW_ROWS = 3;

    void Describe(Fields& fields) override;
    void Created() override;

    /// How many entries there are in all.
    virtual int Total(const ProfileStatsDto& stats) const = 0;
    virtual void Fill(const ProfileStatsDto& stats) = 0;
    /// Does nothing until the statistics have arrived.
    void Refresh();

    Ref<ButtonUI> showMoreButton;

private:
    Ref<LoadingContentUI> loadingUI;
    Ref<TextField> showMoreButtonText;
    Ref<Object> emptyState;

    std::optional<ProfileStatsDto> _profileStats;
};

}  // namespace Velquor
